import QtQuick
import QtQuick.Layouts
import Zorvik

// A gauge or progress bar. Nothing is filled at zero; otherwise the fill is never narrower than it is high.
Rectangle {
    id: root

    property real value: 0
    property var colors: [Neon.cyan, Neon.blue]
    property real shownValue: Math.max(0, Math.min(value, 1))

    Layout.fillWidth: true
    implicitWidth: 80
    implicitHeight: 6
    radius: height / 2
    color: Theme.line
    Accessible.role: Accessible.ProgressBar

    Behavior on shownValue {
        enabled: root.visible

        Spring { response: 0.6; dampingFraction: 0.85 }
    }

    Surface {
        visible: root.shownValue > 0
        width: Math.max(height, Math.round(Math.min(root.shownValue, 1) * root.width))
        height: root.height
        radius: root.radius
        colors: root.colors
        glowColor: Qt.alpha(root.colors.length > 0 ? root.colors[0] : Neon.cyan, 0.7)
        glowRadius: 4
    }
}
