import QtQuick
import Zorvik

// One photo of the library, whole, on a square.
Rectangle {
    id: root

    required property string photoId
    required property real side

    implicitWidth: side
    implicitHeight: side
    radius: 8
    color: Theme.hover

    PhotoPreview {
        id: preview

        photoId: root.photoId
        side: 2 * root.side
    }

    Picture {
        anchors.fill: parent
        image: preview.image
        radius: root.radius
    }

    Spinner {
        anchors.centerIn: parent
        visible: !preview.hasImage
    }
}
