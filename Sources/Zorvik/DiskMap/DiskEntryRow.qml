import QtQuick
import QtQuick.Layouts
import Zorvik

// One child of the folder shown. It also stands for its tile, for the keyboard and for screen readers.
ListRow {
    id: root

    required property location file
    required property double size
    required property bool isFolder
    required property string symbol
    required property string blockReason

    signal selected
    signal opened
    signal trashWanted

    interactive: true
    focusPolicy: Qt.StrongFocus
    verticalPadding: 4
    Accessible.name: L10n.tr("%@, %@", file.name, Format.fileSize(size))
    onClicked: selected()
    onActiveFocusChanged: if (activeFocus) selected()

    SymbolIcon {
        Layout.preferredWidth: 20
        name: root.symbol
        size: 16
        color: root.isFolder ? Neon.blue : Theme.secondary
    }

    Label {
        Layout.fillWidth: true
        text: root.file.name
        Accessible.ignored: true
    }

    SizeLabel {
        bytes: root.size
        Accessible.ignored: true
    }

    Row {
        FileButtons {
            file: root.file
        }

        IconButton {
            text: L10n.tr("Mover a la Papelera")
            symbol: "trash"
            enabled: root.blockReason === ""
            hint: root.blockReason || text
            hoverEnabled: true
            onClicked: root.trashWanted()
        }

        IconButton {
            text: L10n.tr("Abrir carpeta")
            symbol: "chevron.right"
            enabled: root.isFolder
            opacity: root.isFolder ? 1 : 0
            Accessible.ignored: !root.isFolder
            onClicked: root.opened()
        }
    }
}
