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

    // Whether Tab reaches something in it, which then scrolls into sight.
    function holdsATabStop(): bool {
        const next = column.nextItemInFocusChain(true);
        for (let item = next === column ? null : next; item; item = item.parent) {
            if (item === column)
                return true;
        }
        return false;
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.margins: -bleed
    Layout.topMargin: -column.y + padding
    contentHeight: column.y + column.height + padding + bleed
    // A Tab stop of its own only where the keyboard could not otherwise scroll it, which can be told once it is in a
    // window. Whoever writes it then names it.
    activeFocusOnTab: activeFocus || contentHeight > height && Window.window !== null && !holdsATabStop()
    Accessible.role: Accessible.Pane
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

    // Only the keyboard brings the focus to it.
    When {
        parent: root
        active: root.activeFocus

        Rectangle {
            anchors.fill: parent
            z: 1
            radius: Theme.radius
            color: "transparent"
            border { width: 2; color: Neon.cyan }
        }
    }

    ColumnLayout {
        id: column

        x: root.padding + root.bleed
        y: root.padding + Math.min(root.bleed, 6)
        width: root.width - 2 * x
        spacing: Theme.spacing
    }
}
