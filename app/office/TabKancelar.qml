import QtQuick
import Korvale

// The the office tab; its screen is on the way.
TabZatim { klic: "tab_office" }
