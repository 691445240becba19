import QtQuick
import Zorvik

// The box alone, for a row that is itself the control.
Rectangle {
    id: root

    property bool isOn: false

    implicitWidth: 17
    implicitHeight: 17
    radius: 5
    color: isOn ? Neon.blue : Theme.well
    border { width: isOn ? 0 : 1; color: Theme.tertiary }

    SymbolIcon {
        anchors.fill: parent
        visible: root.isOn
        name: "checkmark"
        size: 12
        color: "white"
    }
}
