import QtQuick
import QtQuick.Layouts
import Zorvik

StatusCard {
    id: root

    required property StatusModel model
    readonly property shownBattery battery: model.battery

    title: L10n.tr("Batería")
    symbol: model.hasBattery ? "battery.100percent" : "powerplug.fill"
    tint: model.hasBattery ? Theme.green : Theme.secondary

    Paragraph {
        visible: !root.model.hasBattery
        text: L10n.tr(root.model.hasReadSensors ? "Este equipo no tiene batería." : "Sin datos")
        secondary: true
    }

    ColumnLayout {
        visible: root.model.hasBattery
        spacing: 8

        Label {
            text: root.battery.capacity
            color: root.battery.isWorn ? Theme.orange : Theme.primary
            font { pixelSize: 44; weight: Font.DemiBold }
        }

        Label {
            Layout.topMargin: -6
            text: L10n.tr("Capacidad máxima")
            font.weight: Font.DemiBold
        }

        Paragraph {
            text: root.battery.note
            secondary: true
            font.pixelSize: Theme.callout
        }

        Divider {}

        Reading { label: L10n.tr("Carga actual"); value: root.battery.charge; quiet: true }
        Reading { label: L10n.tr("Estado"); value: root.battery.state; quiet: true }
        Reading { label: L10n.tr("Ciclos de carga"); value: root.battery.cycles; quiet: true }
        Reading { label: L10n.tr("Consumo ahora"); value: root.battery.draw; quiet: true; visible: value !== "" }
    }
}
