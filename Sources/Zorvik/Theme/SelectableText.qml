import QtQuick
import QtQuick.Layouts
import Zorvik

// Plain text that wraps, and can be selected and copied.
TextEdit {
    Layout.fillWidth: true
    readOnly: true
    selectByMouse: true
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    color: Theme.primary
    selectionColor: Neon.blue
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
