import QtQuick
import QtQuick.Layouts
import Zorvik

Panel {
    id: root

    required property PhotoCleanerModel cleaner
    required property shownGroup group

    signal compare
    signal zoom(string photoId, string date)

    implicitHeight: column.implicitHeight + 14
    Accessible.role: Accessible.ListItem
    Accessible.name: group.title

    ColumnLayout {
        id: column

        anchors { top: parent.top; left: parent.left; right: parent.right; margins: 12 }
        spacing: 10

        RowLayout {
            Layout.minimumHeight: Theme.regular
            spacing: 6

            Label {
                Layout.fillWidth: true
                text: root.group.title
                font.weight: Font.DemiBold
            }

            Button {
                visible: root.group.hasBest
                text: L10n.tr("Comparar")
                onClicked: root.compare()
            }

            Button {
                visible: root.group.hasBest
                text: L10n.tr("Marcar todas menos la mejor")
                onClicked: root.cleaner.markAllButBest(root.group)
            }
        }

        PhotoStrip {
            model: root.cleaner
            group: root.group
            onZoom: (photoId, date) => root.zoom(photoId, date)
        }
    }
}
