import QtQuick
import QtQuick.Layouts
import Zorvik

// Two panes, side by side or one above the other, with a divider between them that is dragged or moved with the arrows.
Item {
    id: root

    property alias first: firstPane.data
    property alias second: secondPane.data
    property int orientation: Qt.Horizontal
    property real minimumFirst: 0
    property real minimumSecond: 0
    // Where the divider rests: at a share of the room, which both panes keep as it changes, or, once it is given, after
    // `firstExtent` pixels of the first pane, which alone keeps its size.
    property real share: 0.5
    property real firstExtent: NaN

    readonly property bool isHorizontal: orientation === Qt.Horizontal
    readonly property real room: isHorizontal ? width - divider.width : height - divider.height
    readonly property real position: isHorizontal ? divider.x : divider.y

    function moveTo(position: real) {
        const clamped = Math.max(minimumFirst, Math.min(position, room - minimumSecond));
        if (isNaN(firstExtent))
            share = clamped / room;
        else
            firstExtent = clamped;
    }

    function nudge(event: KeyEvent, along: int, by: real) {
        event.accepted = along === orientation;
        if (event.accepted)
            moveTo(position + by);
    }

    Layout.fillWidth: true
    Layout.fillHeight: true

    Item {
        id: firstPane

        readonly property real extent: Math.round(Math.max(root.minimumFirst, Math.min(
            isNaN(root.firstExtent) ? root.share * root.room : root.firstExtent, root.room - root.minimumSecond)))

        width: root.isHorizontal ? extent : root.width
        height: root.isHorizontal ? root.height : extent
    }

    MouseArea {
        id: divider

        x: root.isHorizontal ? firstPane.width : 0
        y: root.isHorizontal ? 0 : firstPane.height
        width: root.isHorizontal ? Theme.spacing : root.width
        height: root.isHorizontal ? root.height : Theme.spacing
        hoverEnabled: true
        cursorShape: root.isHorizontal ? Qt.SplitHCursor : Qt.SplitVCursor
        activeFocusOnTab: true
        Accessible.role: Accessible.Separator
        Accessible.name: L10n.tr("Divisor")
        Keys.onLeftPressed: event => root.nudge(event, Qt.Horizontal, -20)
        Keys.onRightPressed: event => root.nudge(event, Qt.Horizontal, 20)
        Keys.onUpPressed: event => root.nudge(event, Qt.Vertical, -20)
        Keys.onDownPressed: event => root.nudge(event, Qt.Vertical, 20)
        onPositionChanged: mouse => {
            if (pressed)
                root.moveTo(root.isHorizontal ? x + mouse.x - width / 2 : y + mouse.y - height / 2);
        }

        Rectangle {
            anchors.centerIn: parent
            width: root.isHorizontal ? 4 : 44
            height: root.isHorizontal ? 44 : 4
            radius: 2
            color: divider.activeFocus ? Neon.cyan : divider.containsMouse ? Theme.secondary : Theme.edge
        }
    }

    Item {
        id: secondPane

        x: root.isHorizontal ? divider.x + divider.width : 0
        y: root.isHorizontal ? 0 : divider.y + divider.height
        width: root.width - x
        height: root.height - y
    }
}
