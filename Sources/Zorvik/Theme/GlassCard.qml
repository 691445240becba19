import QtQuick
import QtQuick.Layouts
import Zorvik

// A translucent card whose edge glows under the pointer. Its items stand in a column.
Control {
    id: root

    property color accent: Neon.blue
    property real radius: 16
    property bool lifts: false
    default property alias content: column.data

    Layout.fillWidth: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 16
    spacing: 10
    hoverEnabled: true
    scale: lifts ? 1 + 0.012 * glass.lighting : 1

    background: Glass {
        id: glass

        accent: root.accent
        radius: root.radius
        hovering: root.hovered
    }

    contentItem: ColumnLayout {
        id: column

        spacing: root.spacing
    }
}
