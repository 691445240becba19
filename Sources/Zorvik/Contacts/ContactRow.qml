import QtQuick
import QtQuick.Layouts
import Zorvik

// One card on one line. The details give way first, then the name.
Item {
    id: root

    required property shownCard card

    Layout.fillWidth: true
    implicitHeight: 20

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.card.hasPhoto ? "person.crop.circle.fill" : "person.crop.circle"
            color: root.card.hasPhoto ? Theme.primary : Theme.secondary
        }

        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(implicitWidth), root.width * 0.55)
            text: root.card.name
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: badge.width + 12
            height: badge.height + 2
            radius: height / 2
            color: Qt.alpha(Neon.blue, 0.2)

            Label {
                id: badge

                anchors.centerIn: parent
                width: Math.min(Math.ceil(implicitWidth), root.width * 0.3)
                text: root.card.badge
                font { pixelSize: Theme.caption2; bold: true }
            }
        }

        Caption {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(root.width - x, 1)
            text: root.card.details
        }
    }
}
