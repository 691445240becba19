import QtQuick
import QtQuick.Layouts
import Zorvik

Rectangle {
    Layout.fillWidth: true
    implicitWidth: 1
    implicitHeight: 1
    color: Theme.line
}
