import QtQuick
import QtQuick.Layouts
import Zorvik

// In place of the contacts screen while the address book is out of reach.
Centered {
    id: root

    required property ContactCleanerModel model
    readonly property bool isUnasked: model.status === ContactCleanerModel.NotDetermined

    spacing: 14

    SectionIcon {
        Layout.alignment: Qt.AlignHCenter
        section: Section.Contacts
        size: 88
    }

    Paragraph {
        text: L10n.tr("Necesitamos ver tus contactos")
        horizontalAlignment: Text.AlignHCenter
        font { pixelSize: Theme.title; bold: true }
    }

    Paragraph {
        text: L10n.tr(root.isUnasked ? "macOS te preguntará si das permiso a Zorvik."
            : "El acceso está desactivado. Actívalo en Ajustes › Privacidad y seguridad › Contactos.")
        secondary: true
        horizontalAlignment: Text.AlignHCenter
    }

    Paragraph {
        visible: text !== ""
        text: root.model.missingService
        color: Theme.orange
        horizontalAlignment: Text.AlignHCenter
    }

    Button {
        Layout.alignment: Qt.AlignHCenter
        visible: root.isUnasked
        text: L10n.tr("Permitir acceso")
        prominent: true
        size: Theme.extraLarge
        tint: Section.color(Section.Contacts)
        onClicked: root.model.requestAccess()
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        visible: !root.isUnasked
        spacing: 8

        Button {
            text: L10n.tr("Abrir Ajustes")
            size: Theme.large
            onClicked: Workspace.openSettings(Workspace.Privacy)
        }

        Button {
            text: L10n.tr("Comprobar de nuevo")
            size: Theme.large
            onClicked: root.model.requestAccess()
        }
    }
}
