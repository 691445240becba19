import QtQuick
import QtQuick.Layouts
import Zorvik

// Text that takes the width of its layout and wraps.
Label {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    maximumLineCount: 1000
}
