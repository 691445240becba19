import QtQuick
import QtQuick.Layouts
import Zorvik

// Two panes, one above the other, with a divider that is dragged or moved with the arrows.
Item {
    id: root

    property alias above: upper.data
    property alias below: lower.data
    property real minimumAbove: 0
    property real minimumBelow: 0
    property real share: 0.5
    readonly property real room: height - divider.height

    function moveTo(y: real) {
        share = Math.max(minimumAbove, Math.min(y, room - minimumBelow)) / room;
    }

    Layout.fillWidth: true
    Layout.fillHeight: true

    Item {
        id: upper

        width: parent.width
        height: Math.round(Math.max(root.minimumAbove, Math.min(root.share * root.room, root.room - root.minimumBelow)))
    }

    MouseArea {
        id: divider

        anchors.top: upper.bottom
        width: parent.width
        height: Theme.spacing
        hoverEnabled: true
        cursorShape: Qt.SplitVCursor
        activeFocusOnTab: true
        Accessible.role: Accessible.Separator
        Accessible.name: L10n.tr("Divisor")
        Keys.onUpPressed: root.moveTo(y - 20)
        Keys.onDownPressed: root.moveTo(y + 20)
        onPositionChanged: mouse => {
            if (pressed)
                root.moveTo(y + mouse.y - height / 2);
        }

        Rectangle {
            anchors.centerIn: parent
            width: 44
            height: 4
            radius: 2
            color: divider.activeFocus ? Neon.cyan : divider.containsMouse ? Theme.secondary : Theme.edge
        }
    }

    Item {
        id: lower

        anchors { top: divider.bottom; bottom: parent.bottom }
        width: parent.width
    }
}
