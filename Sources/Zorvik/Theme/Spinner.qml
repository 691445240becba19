import QtQuick
import Zorvik

// Turns only while it is visible, so a hidden one costs no frames.
Arc {
    id: root

    property real size: 16

    implicitWidth: size
    implicitHeight: size
    value: 0.3
    thickness: Math.max(2, size / 11)
    color: Neon.cyan
    trackColor: Theme.line
    Accessible.role: Accessible.Animation

    NumberAnimation on rotation {
        running: root.visible && root.Window.visibility !== Window.Hidden
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
    }
}
