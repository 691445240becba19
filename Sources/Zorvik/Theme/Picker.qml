pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// A title and a pop-up of choices, each `{ label, value }`. Like SegmentedPicker, it only asks, through `chosen`.
Item {
    id: root

    property string title
    property bool showsTitle: true
    property string hint
    property var options: []
    property var value
    readonly property int currentIndex: options.findIndex(option => option.value === value)

    signal chosen(var value)

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 8

        Label {
            Layout.fillWidth: true
            visible: root.showsTitle
            text: root.title
        }

        Button {
            id: button

            Layout.fillWidth: !root.showsTitle
            implicitWidth: Math.ceil(implicitContentWidth) + leftPadding + rightPadding
            rightPadding: 5
            // Not over the choices that it would cover.
            hint: menu.visible ? "" : root.hint
            Accessible.role: Accessible.ComboBox
            Accessible.name: root.title
            onClicked: menu.open()

            contentItem: RowLayout {
                spacing: 4

                Label {
                    Layout.fillWidth: true
                    text: root.currentIndex >= 0 && root.currentIndex < root.options.length ? root.options[root.currentIndex].label : ""
                    font.weight: Font.Medium
                }

                SymbolIcon {
                    name: "chevron.up.chevron.down"
                    color: Theme.secondary
                }
            }

            Menu {
                id: menu

                title: root.title
                y: button.height + 4
                minimumWidth: button.width
                onAboutToShow: choices.model = Qt.binding(() => root.options)
                onOpened: highlight(root.currentIndex)

                Repeater {
                    id: choices

                    MenuItem {
                        required property int index
                        required property var modelData

                        text: modelData.label
                        symbol: index === root.currentIndex ? "checkmark" : ""
                        isIndented: true
                        onTriggered: root.chosen(modelData.value)
                    }
                }
            }
        }
    }
}
