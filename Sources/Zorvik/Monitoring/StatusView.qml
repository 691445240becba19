import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    readonly property StatusModel model: StatusModel {}
    readonly property shownSample sample: model.load.sample
    readonly property shownHardware hardware: model.hardware
    readonly property bool isReady: model.hasHardware && model.load.hasSample

    section: Section.Status

    WhileShown { loop: root.model.load.loop }
    WhileShown { loop: root.model.sensors }

    ProgressView {
        visible: !root.isReady
        text: L10n.tr("Revisando tu equipo…")
        tint: Neon.green
    }

    ScrollView {
        visible: root.isReady
        spacing: Theme.margin

        GridLayout {
            columns: Math.max(1, Math.floor((root.width - 2 * Theme.margin + columnSpacing) / (290 + columnSpacing)))
            columnSpacing: 14
            rowSpacing: 14

            BatteryCard {
                model: root.model
            }

            StatusCard {
                title: L10n.tr("Procesador")
                symbol: "cpu"
                tint: Neon.blue

                BigFigure { figure: root.sample.cpuPercent; caption: L10n.tr("en uso"); fraction: root.sample.cpu; tint: Neon.blue }
                Divider {}
                Reading { label: L10n.tr("Chip"); value: root.hardware.chip; quiet: true }
                Reading { label: L10n.tr("Núcleos"); value: root.hardware.cores; quiet: true }
                Reading { label: L10n.tr("Temperatura"); value: root.model.temperature; quiet: true }
            }

            StatusCard {
                title: L10n.tr("Memoria")
                symbol: "memorychip"
                tint: Theme.purple

                BigFigure { figure: root.sample.memoryPercent; caption: L10n.tr("en uso"); fraction: root.sample.memoryFraction; tint: Theme.purple }
                Divider {}

                Reading {
                    label: L10n.tr("Usada")
                    value: L10n.tr("%@ de %@", Format.memorySize(root.sample.usedMemory), Format.memorySize(root.sample.totalMemory))
                    quiet: true
                }

                Reading { label: L10n.tr("Presión"); value: root.sample.pressure; quiet: true }
                Reading { label: L10n.tr("Intercambio (swap)"); value: Format.memorySize(root.sample.swap); quiet: true }
            }

            StatusCard {
                title: L10n.tr("Disco")
                symbol: "internaldrive"
                tint: Theme.orange

                BigFigure { figure: root.hardware.diskPercent; caption: L10n.tr("ocupado"); fraction: root.hardware.diskFraction; tint: Theme.orange }
                Divider {}

                Reading {
                    label: L10n.tr("Libre")
                    value: L10n.tr("%@ de %@", Format.fileSize(root.hardware.diskFree), Format.fileSize(root.hardware.diskTotal))
                    quiet: true
                }

                Reading { label: L10n.tr("Salud"); value: root.hardware.diskHealth; quiet: true }
            }
        }

        Paragraph {
            text: root.hardware.footer
            secondary: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.callout
        }
    }
}
