import QtQuick
import Korvale

// The World tab; its screen is on the way.
TabZatim { klic: "tab_svet" }
