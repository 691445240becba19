import QtQuick
import QtQuick.Templates as T
import Zorvik

T.TextField {
    id: root

    property string symbol

    implicitWidth: 180
    implicitHeight: 30
    leftPadding: symbol === "" ? 9 : 30
    rightPadding: 9
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.primary
    font: Application.font
    selectionColor: Neon.blue
    selectedTextColor: "white"
    selectByMouse: true
    opacity: enabled ? 1 : 0.4
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText

    background: Rectangle {
        radius: Theme.radius
        color: Theme.hover
        border { width: root.activeFocus ? 2 : 1; color: root.activeFocus ? Neon.blue : Theme.edge }
    }

    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        x: 9
        name: root.symbol
        color: Theme.secondary
    }

    Label {
        anchors { fill: parent; leftMargin: root.leftPadding; rightMargin: root.rightPadding }
        visible: root.length === 0 && root.preeditText === ""
        text: root.placeholderText
        color: Theme.tertiary
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
