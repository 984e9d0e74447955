import QtQuick
import Korvale

// The Profile tab; its screen is on the way.
TabZatim { klic: "tab_odmeny" }
