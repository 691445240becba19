import QtQuick
import QtQuick.Layouts
import Zorvik

// A column of items that scrolls. On a Page it reaches over the margins, so that glows are not cut off.
Scroller {
    id: root

    property real bleed: Theme.margin
    property real padding: 0
    property alias spacing: column.spacing
    default property alias content: column.data

    function reveal(item: Item) {
        scrolling.reveal(item);
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.margins: -bleed
    Layout.topMargin: -column.y + padding
    contentHeight: column.y + column.height + padding + bleed
    activeFocusOnTab: activeFocus || contentHeight > height
    Keys.onUpPressed: scrolling.scrollBy(-60)
    Keys.onDownPressed: scrolling.scrollBy(60)
    Keys.onPressed: event => {
        event.accepted = event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown;
        if (event.accepted)
            scrolling.scrollBy(event.key === Qt.Key_PageUp ? -height : height);
    }

    ScrollBar {
        view: root
    }

    ColumnLayout {
        id: column

        x: root.padding + root.bleed
        y: root.padding + Math.min(root.bleed, 6)
        width: root.width - 2 * x
        spacing: Theme.spacing
    }
}
