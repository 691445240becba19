import QtQuick
import QtQuick.Templates as T
import Zorvik

T.Menu {
    id: root

    property real minimumWidth: 120

    readonly property ReturnsFocus returnsFocus: ReturnsFocus {
        target: root
    }

    // Left or right, from a menu in a menu bar.
    signal stepped(int by)

    // As a menu bar's menu: under its title, which it leaves open to a click that closes it.
    function popUnder(title: Item) {
        parent = title;
        x = 0;
        y = title.height + 2;
        closePolicy = T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent;
        open();
    }

    // Starts on that item, as a menu opened by the keyboard does. The list first takes in items that were made just
    // now, which would otherwise lose the focus on the way.
    function highlight(index: int) {
        list.forceLayout();
        currentIndex = index;
    }

    function fitItems() {
        let widest = 0;
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, itemAt(i).implicitWidth);
        contentWidth = Math.ceil(widest);
    }

    implicitWidth: Math.max(minimumWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: contentHeight + topPadding + bottomPadding
    margins: 6
    padding: 5
    onAboutToShow: Qt.callLater(fitItems)
    // Named after its title, so that a screen reader says which menu is open.
    onTitleChanged: list.parent.title = root.title

    background: Surface {
        radius: 9
        baseColor: Theme.raised
        borderColors: [Theme.edge]
        glowColor: Qt.rgba(0, 0, 0, 0.6)
        glowRadius: 10
        glowOffset: 4
    }

    contentItem: ListView {
        id: list

        implicitHeight: contentHeight
        model: root.contentModel
        currentIndex: root.currentIndex
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        focus: true
        Keys.onLeftPressed: root.stepped(-1)
        Keys.onRightPressed: root.stepped(1)

        ScrollBar {
            view: list
        }
    }
}
