import QtQuick
import QtQuick.Layouts
import Zorvik

// The small second line of a row.
Label {
    Layout.fillWidth: true
    secondary: true
    font.pixelSize: Theme.caption
}
