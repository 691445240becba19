pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// One of four pages, beside a column of tiles. A closed panel holds no page, so nothing in it moves or measures.
Rectangle {
    id: root

    enum Page { Stats, Network, Runners, Settings }

    required property MenuBarModel model
    required property NetworkModel network
    required property MaintenanceModel maintenance
    property int page: MenuPanel.Stats
    readonly property int shownPage: Window.visibility === Window.Hidden ? -1 : page

    signal openMain(int section)

    implicitWidth: 402
    implicitHeight: 482
    color: Neon.midnight
    border.color: Theme.edge

    GlassCard {
        anchors { fill: parent; margins: 10; rightMargin: 94 }
        padding: 14
        radius: 18

        When {
            active: root.shownPage === MenuPanel.Stats

            StatsPage {
                model: root.model
                network: root.network
            }
        }

        When {
            active: root.shownPage === MenuPanel.Network

            NetworkPanel {
                model: root.network
                onOpen: root.openMain(Section.Network)
            }
        }

        When {
            active: root.shownPage === MenuPanel.Runners

            RunnersPage {
                model: root.model
            }
        }

        When {
            active: root.shownPage === MenuPanel.Settings

            SettingsPage {
                model: root.model
                maintenance: root.maintenance
                onOpenMaintenance: root.openMain(Section.Maintenance)
            }
        }
    }

    ColumnLayout {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right; margins: 10 }
        spacing: 8

        PanelTile {
            text: L10n.tr("Datos")
            symbol: "gauge.with.dots.needle.67percent"
            color: Neon.green
            selected: root.page === MenuPanel.Stats
            onClicked: root.page = MenuPanel.Stats
        }

        PanelTile {
            text: L10n.tr("Red")
            symbol: "wifi"
            color: Neon.cyan
            selected: root.page === MenuPanel.Network
            onClicked: root.page = MenuPanel.Network
        }

        PanelTile {
            text: L10n.tr("Corredor")
            symbol: "figure.run"
            color: Neon.violet
            selected: root.page === MenuPanel.Runners
            onClicked: root.page = MenuPanel.Runners
        }

        PanelTile {
            text: L10n.tr("Limpiar")
            symbol: "sparkles"
            color: "#f472b6"
            onClicked: root.openMain(Section.Caches)
        }

        PanelTile {
            text: "Zorvik"
            symbol: "macwindow"
            color: Neon.blue
            onClicked: root.openMain(Section.Home)
        }

        PanelTile {
            text: L10n.tr("Actividad")
            symbol: "waveform.path.ecg"
            color: Neon.gold
            onClicked: Workspace.openActivityMonitor()
        }

        PanelTile {
            text: L10n.tr("Ajustes")
            symbol: "gearshape.fill"
            color: "#94a3b8"
            selected: root.page === MenuPanel.Settings
            onClicked: root.page = MenuPanel.Settings
        }
    }
}
