import QtQuick
import Korvale

// The Friends tab; its screen is on the way.
TabZatim { klic: "tab_pratele" }
