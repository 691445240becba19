import QtQuick
import QtQuick.Templates as T
import Zorvik

T.MenuBar {
    id: root

    implicitWidth: contentWidth
    implicitHeight: contentHeight
    spacing: 2
    Accessible.role: Accessible.MenuBar

    contentItem: Row {
        spacing: root.spacing

        Repeater {
            model: root.contentModel
        }
    }

    delegate: T.MenuBarItem {
        id: item

        implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
        implicitHeight: 26
        horizontalPadding: 10
        hoverEnabled: true
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.MenuItem
        Accessible.name: text
        Accessible.onPressAction: triggered()

        background: Rectangle {
            radius: 6
            color: item.menu.visible || item.hovered ? Theme.control : "transparent"
            border { width: item.visualFocus ? 2 : 0; color: Neon.cyan }
        }

        contentItem: Label {
            text: item.text
            verticalAlignment: Text.AlignVCenter
            font.weight: item.menu === item.menuBar?.menuAt(0) ? Font.Bold : Font.Normal
            Accessible.ignored: true
        }
    }
}
