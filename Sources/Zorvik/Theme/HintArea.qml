import QtQuick
import Zorvik

// Gives a tooltip to the item around it, where that is not a control that has a `hint` of its own. The item gives the
// same text as its Accessible.description, since the tooltip itself is hidden from assistive technology.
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
