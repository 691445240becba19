import QtQuick
import QtQuick.Layouts
import Zorvik

// The machine at a glance.
Item {
    id: root

    required property MenuBarModel model
    required property NetworkModel network
    readonly property panelStats stats: model.stats

    Layout.fillWidth: true
    Layout.fillHeight: true

    ProgressView {
        anchors.fill: parent
        visible: !root.model.hasSample
        text: L10n.tr("Midiendo")
    }

    ColumnLayout {
        width: parent.width
        visible: root.model.hasSample
        spacing: 9

        StatsSection {
            isFirst: true
            symbol: "cpu"
            color: Neon.cyan
            title: "Procesador"
            value: root.stats.cpuPercent

            Caption {
                text: root.stats.cpuShares
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }

            AreaChart {
                Layout.fillWidth: true
                implicitHeight: 28
                series: [{ values: root.model.cpuHistory, color: Neon.cyan }]
                capacity: 60
                floor: 1
                Accessible.role: Accessible.Chart
                Accessible.name: L10n.tr("Uso del procesador en los últimos dos minutos")
            }
        }

        StatsSection {
            symbol: "memorychip"
            color: Neon.violet
            title: "Memoria"
            value: root.stats.memoryPercent

            PanelRow { text: L10n.tr("Presión"); value: root.stats.pressure }
            PanelRow { text: "Apps"; value: Format.memorySize(root.stats.active) }
            PanelRow { text: L10n.tr("Reservada"); value: Format.memorySize(root.stats.wired) }
            PanelRow { text: "Comprimida"; value: Format.memorySize(root.stats.compressed) }

            NeonTrack {
                Layout.topMargin: 3
                value: root.stats.memoryFraction
                colors: [Neon.violet, Neon.blue]
            }
        }

        StatsSection {
            visible: root.stats.hasDisk
            symbol: "internaldrive"
            color: Neon.gold
            title: L10n.tr("Disco")
            value: root.stats.diskPercent

            Caption {
                text: root.stats.diskUse
            }

            NeonTrack {
                Layout.topMargin: 3
                value: root.stats.diskFraction
                colors: [Neon.gold, "#f97316"]
            }
        }

        StatsSection {
            visible: root.stats.hasBattery
            symbol: root.stats.isCharging ? "battery.100percent.bolt" : "battery.100percent"
            color: Neon.green
            title: L10n.tr("Batería")
            value: root.stats.charge

            PanelRow { text: L10n.tr("Fuente"); value: root.stats.powerSource }
            PanelRow { text: "Capacidad máxima"; value: root.stats.capacity }
            PanelRow { text: L10n.tr("Ciclos"); value: root.stats.cycles }
            PanelRow { text: L10n.tr("Consumo"); value: root.stats.draw; visible: value !== "" }
        }

        StatsSection {
            visible: root.network.downHistory.length > 0
            symbol: "wifi"
            color: Neon.blue
            title: L10n.tr("Red")
            value: L10n.tr(root.network.address ? "Conectada" : "Sin conexión")

            PanelRow { text: L10n.tr("IP local"); value: root.network.address || "—" }

            SpeedPair {
                model: root.network
                textSize: Theme.caption
            }
        }
    }
}
