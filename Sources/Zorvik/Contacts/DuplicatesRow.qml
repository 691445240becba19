pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// One group of cards that look like the same person, for a list whose rows are DuplicatesEntry.
ListRow {
    id: root

    required property string name
    required property string reasons
    required property bool isCertain
    required property var cards
    required property bool hasReadOnlyCard
    required property bool canMerge
    readonly property bool isNarrow: width < 760

    signal keptSeparate
    signal reviewed

    verticalPadding: 10
    Accessible.name: name

    ColumnLayout {
        spacing: 6

        GridLayout {
            columns: root.isNarrow ? 3 : 4
            columnSpacing: 8
            rowSpacing: 2

            Label {
                Layout.fillWidth: true
                Layout.maximumWidth: root.isNarrow ? Infinity : Math.ceil(implicitWidth)
                Layout.columnSpan: root.isNarrow ? 2 : 1
                text: root.name
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }

            SafetyBadge {
                Layout.row: root.isNarrow ? 1 : 0
                Layout.column: root.isNarrow ? 0 : 1
                safety: root.isCertain ? Safety.Safe : Safety.Review
            }

            Caption {
                Layout.row: root.isNarrow ? 1 : 0
                Layout.column: root.isNarrow ? 1 : 2
                Layout.columnSpan: root.isNarrow ? 2 : 1
                text: root.reasons
            }

            Row {
                Layout.row: 0
                Layout.column: root.isNarrow ? 2 : 3
                spacing: 6

                Button {
                    text: L10n.tr("Mantener separadas")
                    size: Theme.small
                    onClicked: root.keptSeparate()
                }

                Button {
                    text: L10n.tr("Revisar y combinar…")
                    size: Theme.small
                    prominent: true
                    enabled: root.canMerge
                    onClicked: root.reviewed()
                }
            }
        }

        Column {
            id: lines

            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: 6

            Repeater {
                model: root.cards

                ContactRow {
                    required property var modelData

                    width: lines.width
                    card: modelData
                }
            }
        }

        Paragraph {
            visible: root.hasReadOnlyCard
            text: L10n.tr("Las fichas de una conexión directa son de solo lectura: cámbialas en su web, o añade la cuenta en Cuentas de Internet.")
            secondary: true
            font.pixelSize: Theme.caption
        }
    }
}
