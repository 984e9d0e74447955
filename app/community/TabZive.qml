import QtQuick
import Korvale

// The Live tab; its screen is on the way.
TabZatim { klic: "tab_zive" }
