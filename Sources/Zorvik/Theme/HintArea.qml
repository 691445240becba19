import QtQuick
import Zorvik

// Gives a tooltip to the item around it, where that is not a control that has a `hint` of its own.
Item {
    id: root

    property string text

    anchors.fill: parent

    HoverHandler {
        id: hover
    }

    Hint {
        target: root
        text: root.text
        isShown: hover.hovered
    }
}
