import QtQuick
import QtQuick.Layouts
import Zorvik

// Every removal that was attempted since the program started.
RowList {
    delegate: ListRow {
        id: row

        required property string path
        required property string caption
        required property bool hasFailed
        required property double bytes

        Accessible.name: path

        SymbolIcon {
            Layout.alignment: Qt.AlignTop
            name: row.hasFailed ? "xmark.octagon.fill" : "checkmark.circle.fill"
            color: row.hasFailed ? Theme.red : Theme.green
        }

        ColumnLayout {
            spacing: 2

            MonoText {
                text: row.path
            }

            Paragraph {
                text: row.caption
                secondary: true
                font.pixelSize: Theme.caption
            }
        }

        SizeLabel {
            Layout.alignment: Qt.AlignTop
            bytes: row.bytes
        }
    }
}
