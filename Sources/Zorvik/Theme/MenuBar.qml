pragma ComponentBehavior: Bound

import QtQuick
import Zorvik

// The window's menus under their titles. They are read from `source` only when one is first opened, so that the
// window never waits for them. That file's root holds `menus`, one for each title and in the same order, and is given
// `properties`.
Row {
    id: root

    required property list<string> titles
    required property url source
    property var properties: ({})
    property int opened: -1

    function open(index: int) {
        if (menus.status === Loader.Null) {
            menus.setSource(source, properties);
            const all = menus.item.menus;
            for (let at = 0; at < all.length; ++at) {
                const menu = all[at];
                menu.aboutToHide.connect(() => {
                    if (opened === at)
                        opened = -1;
                });
                menu.stepped.connect(by => open((at + by + titles.length) % titles.length));
            }
        }
        close();
        opened = index;
        menus.item.menus[index].popUnder(titleItems.itemAt(index));
    }

    function close() {
        if (opened >= 0)
            menus.item.menus[opened].close();
    }

    spacing: 2
    Accessible.role: Accessible.MenuBar

    Repeater {
        id: titleItems

        model: root.titles

        Pressable {
            id: title

            required property int index
            required property string modelData
            readonly property bool isOpen: root.opened === index

            implicitHeight: 26
            horizontalPadding: 10
            radius: 6
            text: modelData
            Accessible.role: Accessible.MenuItem
            onClicked: isOpen ? root.close() : root.open(index)
            // With one menu open, the others open under the pointer.
            onHoveredChanged: {
                if (hovered && root.opened >= 0 && !isOpen)
                    root.open(index);
            }

            background: Rectangle {
                radius: title.radius
                color: title.isOpen || title.hovered ? Theme.control : "transparent"
            }

            contentItem: PaintedLabel {
                text: title.text
                color: Theme.primary
                font.weight: title.index === 0 ? Font.Bold : Font.Normal
            }
        }
    }

    Loader {
        id: menus

        visible: false
    }
}
