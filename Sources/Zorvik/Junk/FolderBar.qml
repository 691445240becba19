pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// The chosen folders as chips, and the ways to add one. The screen's model follows ChosenFolders' `changed`.
Scroller {
    id: root

    required property ChosenFolders chosen
    property var suggestions: []

    Layout.fillWidth: true
    Layout.bottomMargin: -8
    implicitHeight: 30 + 8
    contentWidth: row.width

    ScrollBar {
        view: root
        orientation: Qt.Horizontal
    }

    Row {
        id: row

        y: 1
        spacing: 8

        Repeater {
            model: root.chosen.rows

            Rectangle {
                id: chip

                required property location folder

                implicitWidth: parts.implicitWidth + 12
                implicitHeight: Theme.regular
                radius: height / 2
                color: Theme.control

                Hint {
                    target: chip
                    text: chip.folder.displayPath
                    isShown: hover.hovered
                }

                HoverHandler {
                    id: hover
                }

                RowLayout {
                    id: parts

                    x: 10
                    height: parent.height
                    spacing: 4

                    SymbolIcon {
                        name: "folder.fill"
                        color: Neon.blue
                    }

                    Label {
                        Layout.maximumWidth: 220
                        text: chip.folder.name
                        Accessible.description: chip.folder.displayPath
                    }

                    IconButton {
                        text: L10n.tr("Quitar")
                        hint: ""
                        symbol: "xmark.circle.fill"
                        radius: height / 2
                        onClicked: root.chosen.remove(chip.folder)
                    }
                }
            }
        }

        Repeater {
            id: offered

            model: root.chosen.unchosen(root.suggestions)

            Button {
                required property string modelData

                text: L10n.tr("+ %@", modelData)
                onClicked: root.chosen.addSuggestion(modelData)
            }
        }

        Button {
            text: L10n.tr("Elegir carpeta…")
            symbol: "folder.badge.plus"
            onClicked: root.chosen.choose()
        }
    }

    Connections {
        function onChanged() {
            offered.model = root.chosen.unchosen(root.suggestions);
        }

        target: root.chosen
    }
}
