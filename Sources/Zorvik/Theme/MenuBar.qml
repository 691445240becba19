pragma ComponentBehavior: Bound

import QtQuick
import Zorvik

// The window's menus under their titles. They are read from `source` only when one is first opened, so that the
// window never waits for them. That file's root holds `menus`, one for each title and in the same order, and is given
// `properties`. F10 opens the first; a menu opened by the keyboard starts on its first item.
Row {
    id: root

    required property list<string> titles
    required property url source
    property var properties: ({})
    property int opened: -1

    function open(index: int, byKeyboard: bool) {
        if (menus.status === Loader.Null) {
            menus.setSource(source, properties);
            const all = menus.item.menus;
            for (let at = 0; at < all.length; ++at) {
                const menu = all[at];
                menu.title = titles[at];
                menu.aboutToHide.connect(() => {
                    if (opened === at)
                        opened = -1;
                });
                menu.stepped.connect(by => open((at + by + titles.length) % titles.length, true));
            }
        }
        // Going from one menu to the next, the focus is given back only when the last one closes.
        let holder = null;
        if (opened >= 0) {
            const left = menus.item.menus[opened];
            holder = left.returnsFocus.holder;
            left.returnsFocus.holder = null;
            left.close();
        }
        opened = index;
        const menu = menus.item.menus[index];
        menu.popUnder(titleItems.itemAt(index));
        if (holder)
            menu.returnsFocus.holder = holder;
        if (byKeyboard)
            menu.highlight(0);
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
            Accessible.selectable: true
            Accessible.selected: isOpen
            onClicked: isOpen ? root.close() : root.open(index, false)
            // As in the desktop's other menu bars, and unlike a button, Return and Down open it too.
            Keys.onPressed: event => {
                event.accepted = event.modifiers === Qt.NoModifier
                    && [Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space, Qt.Key_Down].includes(event.key);
                if (event.accepted)
                    root.open(index, true);
            }
            // With one menu open, the others open under the pointer.
            onHoveredChanged: {
                if (hovered && root.opened >= 0 && !isOpen)
                    root.open(index, false);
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

    Shortcut {
        sequence: "F10"
        onActivated: root.opened >= 0 ? root.close() : root.open(0, true)
    }
}
