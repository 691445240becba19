import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property EnergyModel model
    readonly property EnergyHistory history: EnergyHistory { model: root.model }

    section: Section.Energy

    ScrollView {
        FormSection {
            Reading { label: L10n.tr("Consumo ahora mismo"); value: root.history.draw }
            Divider {}
            Reading { label: L10n.tr("Hoy"); value: root.history.today }
            Divider {}
            Reading { label: L10n.tr("Últimos 7 días"); value: root.history.week }
            Divider {}
            Reading { label: L10n.tr("Últimos 30 días"); value: root.history.month }
        }

        FormSection {
            title: L10n.tr("Historial por día")

            SegmentedPicker {
                title: L10n.tr("Periodo")
                options: [
                    { label: L10n.tr("7 días"), value: 7 },
                    { label: L10n.tr("30 días"), value: 30 },
                    { label: L10n.tr("1 año"), value: 365 }
                ]
                value: root.history.range
                onChosen: range => root.history.range = range
            }

            Paragraph {
                visible: root.history.isEmpty
                text: L10n.tr("Todavía no hay datos. El primer registro aparece en medio minuto.")
                secondary: true
            }

            EnergyChart {
                Layout.fillWidth: true
                implicitHeight: 180
                visible: !root.history.isEmpty
                bars: root.history.bars
                color: Theme.yellow
                lineColor: Theme.line
                textColor: Theme.secondary
                font.pixelSize: Theme.caption
                Accessible.role: Accessible.Chart
                Accessible.name: L10n.tr("Día") + " · kWh"
            }

            Divider {
                visible: root.history.days.count > 0
            }

            Repeater {
                model: root.history.days

                Reading {
                    required property string day
                    required property string detail

                    label: day
                    value: detail
                }
            }

            Divider {}

            Paragraph {
                text: L10n.tr("Se mide solo mientras Zorvik está abierta y la Mac despierta. El historial empieza el día en que instalaste esta versión.")
                secondary: true
                font.pixelSize: Theme.caption
            }
        }
    }
}
