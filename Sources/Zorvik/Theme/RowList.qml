import QtQuick
import QtQuick.Layouts
import Zorvik

// A virtual list of ListRow. The arrows go from row to row; Tab goes through one row's controls and then leaves.
Item {
    id: root

    property bool framed: true
    property alias model: view.model
    property alias delegate: view.delegate
    // The role whose text heads each run of rows, if any.
    property string groupRole
    readonly property alias view: view

    function focusRow(index: int) {
        index = Math.max(0, Math.min(index, view.count - 1));
        view.positionViewAtIndex(index, ListView.Contain);
        const row = view.itemAtIndex(index);
        const target = row && !row.activeFocusOnTab ? row.nextItemInFocusChain() : row;
        if (target)
            target.forceActiveFocus(Qt.TabFocusReason);
    }

    function tab(forward: bool) {
        const row = scrolling.childHolding(scrolling.focusItem);
        let next = scrolling.focusItem;
        do
            next = next.nextItemInFocusChain(forward);
        while (![null, row].includes(scrolling.childHolding(next)));
        next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }

    Layout.fillWidth: true
    Layout.fillHeight: true

    Panel {
        anchors.fill: parent
        visible: root.framed
    }

    ReadingOrder {
        items: view.contentItem
    }

    ListView {
        id: view

        anchors { fill: parent; margins: 1; topMargin: 5; bottomMargin: 5 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        pixelAligned: true
        cacheBuffer: 0
        currentIndex: -1
        keyNavigationEnabled: false
        Accessible.role: Accessible.List
        section.property: root.groupRole

        section.delegate: GroupHeading {
            required property string section

            leftPadding: 16
            topPadding: 10
            bottomPadding: 4
            text: section
        }

        Keys.onPressed: event => {
            const page = Math.max(1, Math.floor(height / (contentHeight / count)));
            const steps = {
                [Qt.Key_Up]: -1, [Qt.Key_Down]: 1,
                [Qt.Key_PageUp]: -page, [Qt.Key_PageDown]: page,
                [Qt.Key_Home]: -count, [Qt.Key_End]: count
            };
            event.accepted = event.key in steps;
            if (event.accepted) {
                const holder = scrolling.childHolding(scrolling.focusItem);
                root.focusRow(indexAt(1, (holder ? holder.y : contentY) + 1) + steps[event.key]);
            }
        }

        Scrolling {
            id: scrolling

            view: view
        }

        ScrollBar {
            view: view
        }
    }

    Shortcut {
        sequence: "Tab"
        enabled: view.activeFocus
        onActivated: root.tab(true)
    }

    Shortcut {
        sequence: "Shift+Tab"
        enabled: view.activeFocus
        onActivated: root.tab(false)
    }
}
