import QtQuick
import QtQuick.Layouts
import Zorvik

ColumnLayout {
    id: root

    required property LogModel model

    spacing: Theme.spacing

    Paragraph {
        text: L10n.tr("Has limpiado %@ en total.", Format.fileSize(root.model.totalBytes))
        font { pixelSize: Theme.title2; bold: true }
    }

    RowList {
        model: root.model.records

        delegate: ListRow {
            id: row

            required property string category
            required property string when
            required property double count
            required property double bytes

            Accessible.name: category

            ColumnLayout {
                spacing: 2

                Label {
                    Layout.fillWidth: true
                    text: row.category
                    font.weight: Font.DemiBold
                    Accessible.ignored: true
                }

                Caption {
                    text: row.when
                }
            }

            Label {
                text: L10n.tr("%lld elementos", row.count)
                secondary: true
            }

            SizeLabel {
                Layout.minimumWidth: 80
                bytes: row.bytes
            }
        }
    }

    RowLayout {
        Paragraph {
            text: root.model.message
            secondary: true
            font.pixelSize: Theme.callout
        }

        Button {
            text: L10n.tr("Exportar informe…")
            symbol: "square.and.arrow.up"
            size: Theme.large
            onClicked: root.model.exportReport()
        }
    }
}
