pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// The cards of one group side by side. Only those near the visible part exist.
Item {
    id: root

    required property PhotoCleanerModel model
    property alias group: cards.group
    property real side: 150
    property alias spacing: view.spacing
    // Inside a list that scrolls too, the wheel is left to that list unless Shift is held.
    property bool takesWheel: false
    // What a card has below its picture, with room for the scroll bar.
    readonly property real captionHeight: 96

    signal zoom(string photoId, string date)

    Layout.fillWidth: true
    implicitHeight: side + captionHeight

    PhotoCards {
        id: cards

        model: root.model
    }

    ReadingOrder {
        items: view.contentItem
    }

    ListView {
        id: view

        anchors.fill: parent
        orientation: ListView.Horizontal
        spacing: 10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true
        cacheBuffer: root.side
        currentIndex: -1
        keyNavigationEnabled: false
        model: cards.rows
        Accessible.role: Accessible.List

        delegate: PhotoCard {
            side: root.side
            onZoom: root.zoom(photoId, date)
            onSwitched: on => root.model.setMarked(photoId, on)
        }

        Scrolling {
            view: view
            acceptedModifiers: root.takesWheel ? Qt.KeyboardModifierMask : Qt.ShiftModifier
        }

        ScrollBar {
            view: view
            orientation: Qt.Horizontal
        }
    }
}
