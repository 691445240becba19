import QtQuick
import Zorvik

// A bare scrolling area.
Flickable {
    id: root

    readonly property alias scrolling: scrolling

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    pixelAligned: true

    Scrolling {
        id: scrolling

        view: root
    }
}
