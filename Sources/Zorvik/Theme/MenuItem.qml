import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zorvik

T.MenuItem {
    id: root

    property string symbol
    property bool isIndented: symbol !== ""
    property string keys

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 26
    horizontalPadding: 9
    hoverEnabled: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.MenuItem
    Accessible.name: text
    Accessible.onPressAction: if (enabled) triggered()

    background: Rectangle {
        visible: root.highlighted
        radius: 5
        color: Neon.blue
    }

    contentItem: RowLayout {
        spacing: 7

        SymbolIcon {
            Layout.preferredWidth: 16
            visible: root.isIndented
            name: root.symbol
            size: Theme.callout
            color: Theme.primary
        }

        Label {
            Layout.fillWidth: true
            text: root.text
            Accessible.ignored: true
        }

        Label {
            Layout.leftMargin: 18
            visible: text !== ""
            text: root.keys
            secondary: !root.highlighted
            font.pixelSize: Theme.callout
            Accessible.ignored: true
        }
    }
}
