import QtQuick
import QtQuick.Layouts
import Zorvik

// Lists what is about to go to the Trash. It removes nothing itself.
Sheet {
    id: root

    required property Confirmation confirmation

    preferredWidth: 640
    preferredHeight: 440
    isPresented: confirmation ? confirmation.isOpen : false
    title: confirmation ? confirmation.title : ""
    onDismissed: confirmation.cancel()
    Component.onDestruction: if (confirmation) confirmation.cancel()

    Paragraph {
        text: root.confirmation ? root.confirmation.explanation : ""
        secondary: true
    }

    SymbolLabel {
        readonly property int count: root.confirmation ? root.confirmation.notRecommended : 0

        visible: count > 0
        symbol: "hand.raised.fill"
        text: L10n.tr("Marcaste %lld que no recomendamos borrar.", count)
        color: Theme.red
        font { pixelSize: Theme.callout; bold: true }
    }

    RowList {
        Layout.minimumHeight: 200
        model: root.confirmation ? root.confirmation.rows : null

        delegate: ListRow {
            id: row

            required property shownItem item

            Accessible.name: item.path

            ColumnLayout {
                spacing: 2

                MonoText {
                    text: row.item.path
                }

                Paragraph {
                    visible: text !== ""
                    text: row.item.note
                    secondary: true
                    font.pixelSize: Theme.caption
                }
            }

            SafetyBadge {
                Layout.alignment: Qt.AlignTop
                safety: row.item.safety
            }

            SizeLabel {
                Layout.alignment: Qt.AlignTop
                bytes: row.item.size
            }
        }
    }

    RowLayout {
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: L10n.tr("%lld elementos · %@", root.confirmation ? root.confirmation.rows.count : 0, Format.fileSize(root.confirmation ? root.confirmation.totalSize : 0))
            font.weight: Font.DemiBold
        }

        Button {
            text: L10n.tr("Cancelar")
            size: Theme.large
            onClicked: root.dismissed()
        }

        Button {
            text: L10n.tr("Mover a la Papelera")
            size: Theme.large
            prominent: true
            destructive: true
            onClicked: root.confirmation.confirm()
        }
    }
}
