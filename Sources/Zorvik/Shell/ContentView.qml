import QtQuick
import QtQuick.Layouts
import Zorvik

// The main window: menus and toolbar above, the sidebar, and beside it the selected screen.
Item {
    id: root

    required property AppDelegate app
    required property ContentModel model
    required property bool isOpen

    Rectangle {
        id: bar

        width: parent.width
        height: 36
        color: Theme.chrome

        RowLayout {
            anchors { fill: parent; leftMargin: 8; rightMargin: 10 }
            spacing: 4

            MainMenuBar {
                app: root.app
                navigation: root.model.navigation
            }

            Spacer {}

            IconButton {
                text: L10n.tr("Ayuda de Zorvik")
                symbol: "questionmark.circle"
                onClicked: root.app.showHelp()
            }

            Button {
                text: L10n.tr("Preguntar a la IA")
                hint: L10n.tr("Preguntar a la IA sobre esta pantalla (⇧⌘A)")
                symbol: "sparkles"
                size: Theme.small
                flat: true
                onClicked: root.model.ask()
            }
        }

        Divider {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    Sidebar {
        id: sidebar

        anchors { top: bar.bottom; bottom: parent.bottom }
        width: 250
        navigation: root.model.navigation
    }

    Item {
        anchors { top: bar.bottom; bottom: parent.bottom; left: sidebar.right; right: parent.right }

        AppBackground {
            anchors.fill: parent
        }

        ScreenLoader {
            anchors.fill: parent
            content: root.model
            isOpen: root.isOpen
        }

        Toast {
            id: toast

            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: 64 }
        }
    }

    Shortcut {
        sequence: "Ctrl+Shift+A"
        onActivated: root.model.ask()
    }

    // Read only when it is first wanted.
    Loader {
        readonly property bool isWanted: root.model.assistant.isOpen

        onIsWantedChanged: {
            if (status === Loader.Null)
                setSource("../Assistant/AssistantView.qml", { model: root.model.assistant });
        }
    }

    Connections {
        function onFailed(reason) {
            toast.show(reason);
        }

        target: Workspace
    }
}
