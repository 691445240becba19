import QtQuick
import Zorvik

// A bare symbol. Its text is its tooltip and its accessible name.
Button {
    iconOnly: true
    flat: true
    size: 26
    textColor: hovered ? Theme.primary : Theme.secondary
}
