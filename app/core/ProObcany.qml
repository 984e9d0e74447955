import QtQuick
import Korvale

// The control itself for a citizen; for a visitor the same control locked.
Zamceno {
    zamceno: !Ja.obcan
}
