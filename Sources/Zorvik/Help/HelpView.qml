pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

RowLayout {
    id: root

    readonly property HelpModel model: HelpModel {}

    signal open(int section)

    spacing: 0

    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 240
        spacing: 0

        TextField {
            Layout.fillWidth: true
            Layout.margins: 10
            Layout.bottomMargin: 2
            symbol: "magnifyingglass"
            placeholderText: L10n.tr("Buscar en la ayuda")
            focus: true
            onTextChanged: root.model.search(text)
        }

        RowList {
            framed: false
            model: root.model.topics
            groupRole: "group"

            delegate: ListRow {
                id: row

                required property var model

                interactive: true
                separated: false
                highlighted: model.topicId === root.model.current.topicId
                verticalPadding: 7
                Accessible.name: model.title
                onClicked: root.model.select(model.topicId)

                SymbolIcon {
                    name: row.model.icon
                    color: row.highlighted ? Neon.cyan : Neon.blue
                }

                Label {
                    Layout.fillWidth: true
                    text: row.model.title
                    Accessible.ignored: true
                }
            }
        }
    }

    Divider {
        Layout.fillWidth: false
        Layout.fillHeight: true
    }

    AppBackground {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Placeholder {
            anchors.fill: parent
            visible: root.model.topics.count === 0
            symbol: "magnifyingglass"
            title: L10n.tr("No hay resultados")
        }

        HelpPage {
            anchors.fill: parent
            visible: root.model.topics.count > 0
            topic: root.model.current
            onOpen: root.open(topic.section)
        }
    }
}
