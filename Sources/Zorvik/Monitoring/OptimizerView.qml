pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property OptimizerModel model

    section: Section.Optimize
    Component.onCompleted: model.refresh()
    Component.onDestruction: model.cancelQuit()

    ScrollView {
        spacing: 16

        SymbolLabel {
            symbol: "lock.shield"
            text: L10n.tr("La IA funciona dentro de tu Mac y no envía datos a internet. Solo recomienda; tú decides.")
            color: Theme.secondary
        }

        RowLayout {
            visible: root.model.hasSnapshot
            spacing: Theme.spacing

            Gauge { title: L10n.tr("Memoria usada"); used: root.model.usedMemory; total: root.model.totalMemory }
            Gauge { title: L10n.tr("Disco usado"); used: root.model.usedDisk; total: root.model.totalDisk }
        }

        RowLayout {
            spacing: Theme.spacing

            Button {
                text: L10n.tr("Analizar con IA")
                symbol: "sparkles"
                size: Theme.extraLarge
                prominent: true
                tint: Neon.violet
                enabled: !root.model.isThinking
                onClicked: root.model.analyze()
            }

            Spinner {
                visible: root.model.isThinking
                color: Neon.violet
            }
        }

        AdviceBox {
            visible: advice !== ""
            advice: root.model.advice
            isPlain: root.model.error !== ""
        }

        SymbolLabel {
            visible: text !== ""
            symbol: "exclamationmark.triangle"
            symbolColor: Theme.orange
            text: root.model.error
        }

        FormSection {
            visible: findings.count > 0
            title: L10n.tr("Detectado")

            Repeater {
                id: findings

                model: root.model.findings

                SymbolLabel {
                    required property string modelData

                    symbol: "info.circle"
                    symbolColor: Neon.cyan
                    text: modelData
                }
            }
        }

        FormSection {
            visible: root.model.hasSnapshot
            title: L10n.tr("Lo que más memoria usa")

            Repeater {
                model: root.model.processes

                RowLayout {
                    id: row

                    required property int pid
                    required property string name
                    required property double memory
                    required property bool isQuittable

                    spacing: Theme.spacing

                    Label { Layout.fillWidth: true; text: row.name }
                    SizeLabel { bytes: row.memory }

                    Item {
                        implicitWidth: quit.implicitWidth
                        implicitHeight: quit.implicitHeight

                        Button {
                            id: quit

                            visible: row.isQuittable
                            text: L10n.tr("Cerrar")
                            size: Theme.small
                            Accessible.description: row.name
                            onClicked: root.model.askToQuit(row.pid)
                        }
                    }
                }
            }
        }
    }

    Alert {
        isPresented: root.model.isConfirming
        title: L10n.tr("¿Cerrar %@?", root.model.appToQuit)
        message: L10n.tr("Guarda tu trabajo antes de continuar.")
        confirmText: L10n.tr("Cerrar app")
        onConfirmed: root.model.confirmQuit()
        onDismissed: root.model.cancelQuit()
    }
}
