import QtQuick
import QtQuick.Layouts
import Zorvik

// The top of the downloads tab. It measures the Trash each time it appears.
ColumnLayout {
    id: root

    required property JunkModel model
    readonly property bool hasSize: model.trashSize !== ""

    signal permissionWanted

    spacing: 4
    Component.onCompleted: model.measureTrash()

    RowLayout {
        Layout.minimumHeight: Theme.regular

        SymbolLabel {
            symbol: "trash"
            symbolColor: Theme.secondary
            text: root.hasSize ? L10n.tr("Tu Papelera ocupa %@.", root.model.trashSize)
                : L10n.tr(root.model.trashChecked ? "macOS no deja ver la Papelera sin Acceso total al disco." : "Midiendo la Papelera…")
        }

        Button {
            visible: root.model.trashChecked
            text: L10n.tr(root.hasSize ? "Abrir Papelera" : "Dar permiso")
            onClicked: root.hasSize ? Workspace.openTrash() : root.permissionWanted()
        }
    }

    Paragraph {
        text: L10n.tr("Son archivos tuyos: revisa cada uno. Nunca se borran solos.")
        secondary: true
        font.pixelSize: Theme.callout
    }
}
