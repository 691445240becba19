import QtQuick
import Zorvik

Row {
    id: root

    required property location file

    IconButton {
        text: L10n.tr("Vista rápida")
        symbol: "eye"
        onClicked: Workspace.preview(root.file)
    }

    IconButton {
        text: L10n.tr("Mostrar en Finder")
        symbol: "magnifyingglass"
        onClicked: Workspace.reveal(root.file)
    }
}
