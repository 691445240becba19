pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

FormSection {
    id: root

    required property RowModel agents

    signal removeRequested(location file)

    Label {
        visible: root.agents.count === 0
        text: L10n.tr("Ninguno")
        secondary: true
    }

    Repeater {
        model: root.agents

        RowLayout {
            id: row

            required property location file
            required property string label
            required property string detail
            required property bool removable

            spacing: 8

            ColumnLayout {
                spacing: 3

                Label { Layout.fillWidth: true; text: row.label }
                Caption { text: row.detail; elide: Text.ElideMiddle }
            }

            Button {
                text: L10n.tr("Mostrar")
                Accessible.description: row.label
                onClicked: Workspace.reveal(row.file)
            }

            Button {
                visible: row.removable
                text: L10n.tr("Quitar…")
                Accessible.description: row.label
                onClicked: root.removeRequested(row.file)
            }
        }
    }
}
