pragma ComponentBehavior: Bound

import QtQuick
import Zorvik

MenuBar {
    id: root

    required property AppDelegate app
    required property Navigation navigation

    Menu {
        title: "Zorvik"

        MenuItem {
            text: L10n.tr("Salir de Zorvik")
            keys: "Ctrl+Q"
            onTriggered: root.app.leave()
        }
    }

    Menu {
        title: L10n.tr("Ir")
        onAboutToShow: destinations.model = Section.allCases

        Repeater {
            id: destinations

            MenuItem {
                required property int index

                text: Section.displayName(index)
                symbol: Section.icon(index)
                keys: index < 9 ? "Ctrl+" + (index + 1) : ""
                onTriggered: root.navigation.selection = index
            }
        }
    }

    Menu {
        title: L10n.tr("Ayuda")

        MenuItem {
            text: L10n.tr("Ayuda de Zorvik")
            keys: "Ctrl+?"
            onTriggered: root.app.showHelp()
        }

        MenuSeparator {}

        MenuItem {
            text: L10n.tr("Donar con PayPal")
            onTriggered: Workspace.openUrl(Workspace.donationUrl)
        }
    }
}
