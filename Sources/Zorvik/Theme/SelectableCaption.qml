import QtQuick
import QtQuick.Layouts
import Zorvik

// A caption that is shortened in the middle. A click brings out all of it, to be selected and copied.
Caption {
    id: root

    elide: Text.ElideMiddle
    color: whole.activeFocus ? "transparent" : Theme.secondary

    TextInput {
        id: whole

        width: Math.min(root.width, root.implicitWidth + 2)
        opacity: activeFocus ? 1 : 0
        clip: activeFocus
        text: root.text
        font: root.font
        color: Theme.secondary
        selectionColor: Neon.blue
        readOnly: true
        selectByMouse: true
        autoScroll: activeFocus
        activeFocusOnTab: false
        Accessible.ignored: true
    }
}
