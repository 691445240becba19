import QtQuick
import Zorvik

// A photo that fits the area at a factor of 1, and scrolls beyond that.
Scroller {
    id: root

    required property string photoId
    required property real factor

    function pan(across: int, down: int) {
        contentX = Math.max(0, Math.min(contentX + 60 * across, contentWidth - width));
        contentY = Math.max(0, Math.min(contentY + 60 * down, contentHeight - height));
    }

    // Around the middle of what is shown.
    function resize() {
        const growth = contentWidth > 0 ? width * factor / contentWidth : 1;
        const middle = Qt.point((contentX + width / 2) * growth, (contentY + height / 2) * growth);
        contentWidth = width * factor;
        contentHeight = height * factor;
        contentX = middle.x - width / 2;
        contentY = middle.y - height / 2;
        pan(0, 0);
    }

    activeFocusOnTab: true
    // It takes the focus, so a screen reader is told of it, rather than of the sheet around it.
    Accessible.role: Accessible.Graphic
    onFactorChanged: resize()
    onWidthChanged: resize()
    onHeightChanged: resize()
    Keys.onLeftPressed: pan(-1, 0)
    Keys.onRightPressed: pan(1, 0)
    Keys.onUpPressed: pan(0, -1)
    Keys.onDownPressed: pan(0, 1)

    ScrollBar {
        view: root
        orientation: Qt.Horizontal
        background: Rectangle { color: Theme.raised }
    }

    ScrollBar {
        view: root
        background: Rectangle { color: Theme.raised }
    }

    PhotoPreview {
        id: preview

        photoId: root.photoId
        side: 2400
    }

    // Painted at a few fixed sizes and stretched between them, so that the slider stays smooth.
    Picture {
        readonly property int step: Math.min(Math.ceil(root.factor), 4)

        width: root.width * step
        height: root.height * step
        scale: root.factor / step
        transformOrigin: Item.TopLeft
        smooth: true
        radius: 0
        image: preview.image
    }

    Spinner {
        parent: root
        anchors.centerIn: parent
        visible: !preview.hasImage
        size: 36
    }
}
