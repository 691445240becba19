import QtQuick
import QtQuick.Templates as T
import Zorvik

// A continuous value. It asks through `moved`, and needs an Accessible.name.
T.Slider {
    id: root

    implicitWidth: 160
    implicitHeight: Theme.regular
    stepSize: (to - from) / 16
    snapMode: T.Slider.NoSnap

    background: Rectangle {
        y: (root.height - height) / 2
        width: root.width
        height: 4
        radius: 2
        color: Theme.edge

        Rectangle {
            width: root.handle.x + root.handle.width / 2
            height: parent.height
            radius: 2
            color: Neon.blue
        }
    }

    handle: Rectangle {
        x: Math.round(root.visualPosition * (root.width - width))
        y: (root.height - height) / 2
        width: 16
        height: 16
        radius: 8
        color: Theme.primary
        border { width: root.visualFocus ? 2 : 0; color: Neon.cyan }
    }
}
