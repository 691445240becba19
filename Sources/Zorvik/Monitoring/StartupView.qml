import QtQuick
import Zorvik

Page {
    id: root

    readonly property StartupModel model: StartupModel {}

    section: Section.Startup
    Component.onCompleted: model.load()

    ScrollView {
        FormSection {
            title: L10n.tr("Ítems de inicio de sesión")

            FormRow {
                text: L10n.tr("Apps que se abren al encender")
                detail: L10n.tr("macOS no permite que otra app lea esta lista. Se revisa en Ajustes del Sistema.")

                Button {
                    text: L10n.tr("Abrir Ajustes")
                    onClicked: Workspace.openSettings(Workspace.LoginItems)
                }
            }
        }

        AgentGroup {
            title: L10n.tr("Programas en segundo plano (solo tu usuario)")
            agents: root.model.userAgents
            onRemoveRequested: file => root.model.askToRemove(file)
        }

        AgentGroup {
            title: L10n.tr("Programas en segundo plano (todo el equipo, solo lectura)")
            agents: root.model.machineAgents
        }

        Paragraph {
            visible: text !== ""
            text: root.model.message
            font.pixelSize: Theme.callout
        }
    }

    ConfirmSheet {
        confirmation: root.model.confirmation
    }
}
