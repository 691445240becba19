pragma ComponentBehavior: Bound

import QtQuick
import Zorvik

// The keys of the menu bar's commands. They work in every window, and before any menu has been built.
Item {
    id: root

    required property AppDelegate app
    required property Navigation navigation

    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: root.app.leave()
    }

    Shortcut {
        sequence: "Ctrl+?"
        context: Qt.ApplicationShortcut
        onActivated: root.app.showHelp()
    }

    Repeater {
        model: 9

        Item {
            id: entry

            required property int index

            Shortcut {
                sequence: "Ctrl+" + (entry.index + 1)
                context: Qt.ApplicationShortcut
                onActivated: root.navigation.selection = entry.index
            }
        }
    }
}
