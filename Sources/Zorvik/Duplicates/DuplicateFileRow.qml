import QtQuick
import QtQuick.Layouts
import Zorvik

// One file with its mark. The first of a group carries the heading: the list's own would join two groups that read alike.
Column {
    id: root

    required property location file
    required property double size
    required property string modified
    required property string heading
    required property bool isOriginal
    required property bool isMarked

    signal switched(bool on)

    width: ListView.view ? ListView.view.width : 0

    GroupHeading {
        visible: root.isOriginal
        width: root.width
        padding: 16
        topPadding: 12
        bottomPadding: 4
        text: root.heading
    }

    ListRow {
        width: root.width
        interactive: true
        Accessible.role: Accessible.CheckBox
        Accessible.name: L10n.tr("Marcar para la Papelera")
        Accessible.description: root.file.displayPath
        Accessible.checkable: true
        Accessible.checked: root.isMarked
        onClicked: root.switched(!root.isMarked)

        CheckMark {
            isOn: root.isMarked
        }

        ColumnLayout {
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: root.file.name
                font.weight: Font.Medium
            }

            SelectableCaption {
                text: root.file.displayPath
            }

            Caption {
                visible: text !== ""
                text: root.modified
            }
        }

        Label {
            text: L10n.tr(root.isOriginal ? "Original" : "Copia")
            color: root.isOriginal ? Theme.green : Theme.orange
            font { pixelSize: Theme.caption; bold: true }
        }

        SizeLabel {
            bytes: root.size
        }

        FileButtons {
            file: root.file
        }
    }
}
