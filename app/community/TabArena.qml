import QtQuick
import Korvale

// The Arena tab; its screen is on the way.
TabZatim { klic: "tab_arena" }
