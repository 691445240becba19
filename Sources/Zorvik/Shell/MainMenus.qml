pragma ComponentBehavior: Bound

import QtQuick
import Zorvik

// The menus of the main window's menu bar, in the order of its titles.
QtObject {
    id: root

    required property AppDelegate app
    required property Navigation navigation

    readonly property list<Menu> menus: [
        Menu {
            MenuItem {
                text: L10n.tr("Salir de Zorvik")
                keys: "Ctrl+Q"
                onTriggered: root.app.leave()
            }
        },
        Menu {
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
        },
        Menu {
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
    ]
}
