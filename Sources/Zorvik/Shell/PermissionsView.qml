pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property var openInDiskMap
    readonly property PermissionsModel model: PermissionsModel {}

    section: Section.Permissions

    ScrollView {
        FormSection {
            title: L10n.tr("Idioma")

            LanguagePicker {
                Layout.fillWidth: true
            }

            Paragraph {
                text: L10n.tr("Zorvik se reinicia para aplicar el cambio.")
                secondary: true
                font.pixelSize: Theme.caption
            }
        }

        FormSection {
            title: L10n.tr("Acceso total al disco")

            FormRow {
                symbol: root.model.fullAccess ? "checkmark.shield.fill" : "exclamationmark.shield"
                symbolColor: root.model.fullAccess ? Theme.green : Theme.orange
                text: L10n.tr(root.model.fullAccess ? "Concedido" : "No concedido")
                detail: L10n.tr("Hace falta para medir la Papelera y algunas carpetas de la Librería. Después de activarlo, cierra y abre la app.")

                Button {
                    text: L10n.tr("Abrir Ajustes")
                    onClicked: Workspace.openSettings(Workspace.Privacy)
                }
            }

            Divider {}

            Button {
                text: L10n.tr("Comprobar de nuevo")
                onClicked: root.model.checkFullAccess()
            }
        }

        FormSection {
            title: L10n.tr("Carpetas y discos autorizados")

            Repeater {
                model: root.model.authorized.rows

                FormRow {
                    id: row

                    required property location folder

                    symbol: "folder.fill"
                    symbolColor: Neon.blue
                    text: folder.displayPath

                    Button {
                        text: L10n.tr("Ver en el mapa")
                        onClicked: root.openInDiskMap(row.folder)
                    }

                    Button {
                        text: L10n.tr("Quitar")
                        onClicked: root.model.authorized.remove(row.folder)
                    }
                }
            }

            Button {
                text: L10n.tr("Autorizar carpeta o disco…")
                onClicked: root.model.chooseAndAuthorize()
            }

            Paragraph {
                visible: text !== ""
                text: root.model.message
                color: Theme.red
            }
        }

        FormSection {
            title: L10n.tr("Protección")

            Paragraph {
                text: L10n.tr("La app nunca borra nada de macOS (/System, /Library, /usr), tu llavero, Mail, Mensajes, bibliotecas de fotos ni archivos de iCloud sin descargar.")
            }
        }
    }
}
