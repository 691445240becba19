import QtQuick
import QtQuick.Templates as T
import Zorvik

// Shown whenever there is something to scroll, so that nobody has to guess that there is more.
T.ScrollBar {
    id: root

    implicitWidth: 9
    implicitHeight: 9
    padding: 2
    minimumSize: 0.08
    hoverEnabled: true
    visible: size > 0 && size < 0.999

    contentItem: Rectangle {
        radius: 2.5
        color: Qt.rgba(1, 1, 1, root.pressed ? 0.5 : root.hovered ? 0.36 : 0.18)
    }
}
