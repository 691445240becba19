pragma ComponentBehavior: Bound

import QtQuick
import Zorvik

// What everything that can be pressed shares: the keyboard, its focus ring, a hint and being pressed by a screen reader.
AbstractButton {
    id: root

    property string hint
    property real radius: Theme.radius

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    focusPolicy: Qt.TabFocus
    hoverEnabled: enabled
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: hint
    Accessible.onPressAction: if (enabled) clicked()

    When {
        active: root.visualFocus

        Rectangle {
            anchors.fill: parent
            z: 1
            radius: root.radius
            color: "transparent"
            border { width: 2; color: Neon.cyan }
        }
    }

    Hint {
        target: root
        text: root.hint
        isShown: root.hovered && !root.pressed
    }
}
