import QtQuick
import QtQuick.Templates as T
import Zorvik

T.Menu {
    id: root

    property real minimumWidth: 120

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
