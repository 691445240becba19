import QtQuick
import Zorvik

// One line of text. It is always plain, so a name can never turn into markup.
Text {
    property bool secondary: false

    color: secondary ? Theme.secondary : Theme.primary
    textFormat: Text.PlainText
    elide: Text.ElideRight
    maximumLineCount: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
