pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// What runs by itself, and how often.
FormSection {
    id: root

    required property MaintenanceModel model
    required property MaintenanceForm form

    signal runRequested

    title: L10n.tr("Tareas automáticas")

    Switch {
        Layout.fillWidth: true
        text: L10n.tr("No dejar que la Mac se duerma de noche hasta terminar")
        detail: L10n.tr("Solo si está enchufada, desde las 10 p. m. La pantalla se apaga igual.")
        isOn: root.model.keepsAwake
        onSwitched: on => root.model.keepsAwake = on
    }

    Divider {}

    Repeater {
        model: root.form.tasks

        RowLayout {
            id: row

            required property int task
            required property string title
            required property string explanation
            required property bool isOn
            required property int frequency

            spacing: Theme.spacing

            Switch {
                Layout.fillWidth: true
                text: row.title
                detail: row.explanation
                isOn: row.isOn
                onSwitched: on => root.form.setEnabled(row.task, on)
            }

            Picker {
                // Alike for every label, so that the switches stand in one line.
                Layout.preferredWidth: 128
                enabled: row.isOn
                title: L10n.tr("Frecuencia")
                showsTitle: false
                options: root.form.frequencies
                value: row.frequency
                onChosen: frequency => root.form.setFrequency(row.task, frequency)
            }
        }
    }

    Paragraph {
        Layout.leftMargin: 2
        text: L10n.tr("Zorvik sigue en la barra de menús aunque cierres la ventana. Lo que limpia va a la Papelera y queda anotado en el Registro.")
        secondary: true
        font.pixelSize: Theme.caption
    }

    Divider {}

    LoginSwitch {
        model: root.model
    }

    Divider {}

    RowLayout {
        spacing: Theme.spacing

        Button {
            text: L10n.tr("Ejecutar ahora las activadas")
            enabled: root.form.enabledTitles.length > 0 && !root.model.isWorking
            onClicked: root.runRequested()
        }

        Spinner {
            visible: root.model.isWorking
        }
    }
}
