import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    readonly property MonitorModel model: MonitorModel {}
    readonly property shownSample sample: model.load.sample
    readonly property bool isLive: model.hasSnapshot && model.load.hasSample

    component Meter: Reading {
        property alias fraction: bar.value

        valueWidth: 150

        NeonTrack {
            id: bar

            Layout.preferredWidth: 220
        }
    }

    section: Section.Monitor

    WhileShown { loop: root.model.load.loop }
    WhileShown { loop: root.model.snapshots }

    ProgressView {
        visible: !root.isLive
    }

    ScrollView {
        visible: root.isLive

        FormSection {
            title: L10n.tr("Ahora mismo")

            Meter { label: L10n.tr("Procesador"); value: root.sample.cpuPercent; fraction: root.sample.cpu }
            Divider {}

            Meter {
                label: L10n.tr("Memoria")
                value: L10n.tr("%@ de %@", Format.fileSize(root.sample.usedMemory), Format.fileSize(root.sample.totalMemory))
                fraction: root.sample.memoryFraction
            }

            Divider {}

            Reading {
                label: L10n.tr("Presión de memoria")
                value: root.sample.pressure
                valueColor: [Theme.green, Theme.orange, Theme.red][root.sample.pressureRank]
            }

            Divider {}
            Reading { label: L10n.tr("Activa"); value: Format.fileSize(root.sample.active) }
            Divider {}
            Reading { label: L10n.tr("Reservada por el sistema"); value: Format.fileSize(root.sample.wired) }
            Divider {}
            Reading { label: L10n.tr("Comprimida"); value: Format.fileSize(root.sample.compressed) }
            Divider {}
            Reading { label: L10n.tr("Memoria de intercambio (swap)"); value: Format.fileSize(root.sample.swap) }
            Divider {}
            Reading { label: L10n.tr("Disco libre"); value: Format.fileSize(root.model.freeDisk) }
        }

        FormSection {
            title: L10n.tr("Lo que más memoria usa")

            Repeater {
                model: root.model.processes

                Reading {
                    required property string name
                    required property double memory
                    required property int cpuPercent

                    label: name
                    value: L10n.tr("%@ · %lld % CPU", Format.fileSize(memory), cpuPercent)
                }
            }
        }
    }
}
