import QtQuick
import QtQuick.Layouts
import Zorvik

// A file size at the end of a row, in digits of equal width.
Label {
    required property double bytes

    Layout.minimumWidth: 70
    text: Format.fileSize(bytes)
    horizontalAlignment: Text.AlignRight
    font { family: Theme.mono; pixelSize: Theme.callout }
}
