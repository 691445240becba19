import QtQuick
import Zorvik

// Shown whenever there is something to scroll, so that nobody has to guess that there is more. Written inside the
// view that it scrolls, it lies along the view's edge and stays there: its thumb can be dragged, and a click beside the
// thumb moves by a page.
Control {
    id: root

    required property Flickable view
    property int orientation: Qt.Vertical
    readonly property bool isVertical: orientation === Qt.Vertical
    readonly property real size: isVertical ? view.visibleArea.heightRatio : view.visibleArea.widthRatio
    readonly property real position: isVertical ? view.visibleArea.yPosition : view.visibleArea.xPosition
    readonly property real minimumSize: 0.08
    readonly property real track: (isVertical ? height : width) - 2 * padding
    readonly property real thumbLength: Math.max(minimumSize, size) * track
    readonly property real thumbStart: size < 1 ? position / (1 - size) * (track - thumbLength) : 0

    // The content's first and last scroll positions, and where it is, along the bar.
    readonly property real first: isVertical ? view.originY - view.topMargin : view.originX - view.leftMargin
    readonly property real last: first + (isVertical ? view.contentHeight + view.topMargin + view.bottomMargin - view.height
        : view.contentWidth + view.leftMargin + view.rightMargin - view.width)
    readonly property real scrolled: isVertical ? view.contentY : view.contentX

    function scrollTo(place: real) {
        const clamped = Math.round(Math.max(first, Math.min(place, last)));
        if (isVertical)
            view.contentY = clamped;
        else
            view.contentX = clamped;
    }

    parent: view
    x: isVertical ? view.width - width : 0
    y: isVertical ? 0 : view.height - height
    z: 1
    width: isVertical ? 9 : view.width
    height: isVertical ? view.height : 9
    padding: 2
    hoverEnabled: true
    visible: size > 0 && size < 0.999
    Accessible.role: Accessible.ScrollBar

    Rectangle {
        x: root.isVertical ? root.padding : root.padding + root.thumbStart
        y: root.isVertical ? root.padding + root.thumbStart : root.padding
        width: root.isVertical ? root.width - 2 * root.padding : root.thumbLength
        height: root.isVertical ? root.thumbLength : root.height - 2 * root.padding
        radius: 2.5
        color: Qt.rgba(1, 1, 1, dragging.pressed ? 0.5 : root.hovered ? 0.36 : 0.18)
    }

    MouseArea {
        id: dragging

        property real grip: 0
        property real start: 0

        function along(mouse: var): real {
            return root.isVertical ? mouse.y : mouse.x;
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            const thumb = along(mouse) - root.padding - root.thumbStart;
            if (thumb < 0 || thumb > root.thumbLength) {
                const page = root.isVertical ? root.view.height : root.view.width;
                root.scrollTo(root.scrolled + (thumb < 0 ? -page : page));
            }
            grip = along(mouse);
            start = root.scrolled;
        }
        onPositionChanged: mouse => {
            const range = root.track - root.thumbLength;
            if (range > 0)
                root.scrollTo(start + (along(mouse) - grip) / range * (root.last - root.first));
        }
    }
}
