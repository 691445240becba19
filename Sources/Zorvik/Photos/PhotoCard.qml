import QtQuick
import QtQuick.Layouts
import Zorvik

// One photo of a group, as a delegate over PhotoCards.
ColumnLayout {
    id: root

    required property real side
    required property string photoId
    required property bool isBest
    required property int safety
    required property string sizeLine
    required property string scoreLine
    required property string date
    required property bool isMarked

    signal zoom
    signal switched(bool on)

    width: side
    spacing: 4

    Pressable {
        // It stays hovered under the sheet until the pointer moves, and its hint would show over the photo.
        property bool isCovered: false

        text: L10n.tr("Ver en grande")
        hint: isCovered ? "" : text
        radius: thumbnail.radius
        onHoveredChanged: isCovered = false
        onClicked: {
            isCovered = true;
            root.zoom();
        }

        contentItem: PhotoThumbnail {
            id: thumbnail

            photoId: root.photoId
            side: root.side

            Rectangle {
                anchors.fill: parent
                visible: root.isBest
                radius: thumbnail.radius
                color: "transparent"
                border { width: 3; color: Theme.yellow }

                Rectangle {
                    x: 5
                    y: 5
                    width: badge.implicitWidth + 14
                    height: badge.implicitHeight + 10
                    radius: height / 2
                    color: Theme.yellow

                    SymbolLabel {
                        id: badge

                        anchors.centerIn: parent
                        spacing: 3
                        symbol: "star.fill"
                        text: L10n.tr("Mejor foto")
                        color: "black"
                        font { pixelSize: Theme.caption; bold: true }
                    }
                }
            }
        }
    }

    SafetyBadge {
        Layout.topMargin: 2
        safety: root.safety
    }

    Caption {
        text: root.sizeLine
        secondary: false
    }

    Caption {
        text: root.scoreLine
        elide: Text.ElideMiddle // The marks of a favourite or an edited photo are at the end.
        font.pixelSize: root.side < 200 ? Theme.caption2 : Theme.caption
    }

    CheckBox {
        text: L10n.tr("Borrar")
        isOn: root.isMarked
        onSwitched: on => root.switched(on)
    }
}
