import QtQuick
import Zorvik

// The base of CheckBox and Switch. It shows `isOn` and never changes it: a click only asks, through `switched`.
Pressable {
    property bool isOn: false

    signal switched(bool on)

    spacing: 8
    padding: 2
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: isOn
    Accessible.onToggleAction: if (enabled) clicked()
    onClicked: switched(!isOn)
}
