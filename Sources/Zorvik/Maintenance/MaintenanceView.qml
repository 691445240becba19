pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property MaintenanceModel model
    readonly property MaintenanceForm form: MaintenanceForm { model: root.model }
    property bool confirmingRun: false

    section: Section.Maintenance

    ScrollView {
        FormSection {
            title: L10n.tr("Monitoreo automático")

            FormRow {
                text: root.model.status
                detail: L10n.tr("Entre las 11 p. m. y las 6 a. m., cuando el procesador y la memoria están libres y no estás tecleando. Si estaba apagada de noche, lo atrasado se hace en un rato tranquilo del día.")
            }

            Divider {
                visible: load.visible
            }

            FormRow {
                id: load

                visible: root.form.loadLine !== ""
                text: L10n.tr("Ahora mismo")

                Label {
                    text: root.form.loadLine
                    secondary: true
                }
            }
        }

        TaskSection {
            model: root.model
            form: root.form
            onRunRequested: root.confirmingRun = true
        }

        FormSection {
            visible: root.model.hasAdvice
            title: L10n.tr("Consejo de la IA")

            AdviceText {
                advice: root.model.advice
                isPlain: root.model.isAdvicePlain
            }
        }

        FormSection {
            title: L10n.tr("Herramientas")

            Repeater {
                model: root.form.tools

                FormRow {
                    id: tool

                    required property var modelData

                    text: modelData.title
                    detail: modelData.explanation

                    Button {
                        text: L10n.tr("Ejecutar")
                        Accessible.description: tool.text
                        onClicked: root.form.perform(tool.modelData.value)
                    }
                }
            }

            Divider {
                visible: message.visible
            }

            Paragraph {
                id: message

                visible: text !== ""
                text: root.model.message
                font.pixelSize: Theme.callout
            }
        }

        FormSection {
            visible: root.model.report.length > 0
            title: L10n.tr("Historial")

            Repeater {
                model: root.model.report

                Paragraph {
                    required property string modelData

                    text: modelData
                    font.pixelSize: Theme.callout
                }
            }
        }
    }

    Alert {
        isPresented: root.confirmingRun
        title: L10n.tr("¿Ejecutar %lld tareas ahora?", root.form.enabledTitles.length)
        message: root.form.enabledTitles.join(", ") + L10n.tr(". Lo que se limpie irá a la Papelera.")
        confirmText: L10n.tr("Ejecutar")
        onDismissed: root.confirmingRun = false
        onConfirmed: {
            root.confirmingRun = false;
            root.form.runEnabled();
        }
    }
}
