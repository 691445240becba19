pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// The startup disk in its four parts.
GlassCard {
    id: root

    required property DashboardModel model
    readonly property var colors: [Neon.violet, Neon.gold, Neon.blue, Theme.edge]

    spacing: Theme.spacing

    RowLayout {
        Label {
            Layout.fillWidth: true
            text: L10n.tr("Disco")
            font.weight: Font.DemiBold
        }

        Label {
            text: root.model.hasDisk ? root.model.diskSpace : L10n.tr(root.model.isDiskUnknown ? "Sin datos" : "Midiendo…")
            secondary: true
        }
    }

    Rectangle {
        id: bar

        Layout.fillWidth: true
        implicitHeight: 12
        radius: 4
        color: root.model.hasDisk ? "transparent" : Theme.line

        Row {
            Repeater {
                model: root.model.diskParts.length

                Item {
                    id: part

                    required property int index
                    readonly property var share: root.model.diskParts[index]

                    width: share ? Math.round(bar.width * share.fraction) : 0
                    height: bar.height

                    Rectangle {
                        anchors { fill: parent; rightMargin: part.index < 3 ? 2 : 0 }
                        visible: width > 0
                        radius: bar.radius
                        color: root.colors[part.index]
                    }
                }
            }
        }
    }

    RowLayout {
        Layout.minimumHeight: 34
        spacing: 0

        Repeater {
            model: root.model.diskParts.length

            GridLayout {
                id: legend

                required property int index
                readonly property var share: root.model.diskParts[index]

                Layout.preferredWidth: 1
                columns: 2
                rowSpacing: 2
                columnSpacing: 7

                Rectangle {
                    implicitWidth: 8
                    implicitHeight: 8
                    radius: 4
                    color: root.colors[legend.index]
                }

                Caption {
                    text: legend.share ? legend.share.label : ""
                }

                Label {
                    Layout.column: 1
                    Layout.row: 1
                    text: Format.fileSize(legend.share ? legend.share.bytes : 0)
                    font.weight: Font.DemiBold
                }
            }
        }
    }
}
