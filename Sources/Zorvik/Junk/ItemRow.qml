pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// One item with its mark, for a list whose rows are ItemEntry.
ListRow {
    id: root

    required property shownItem item
    required property bool isMarked
    // The badge and the size then go below the name, which they would leave no room for.
    readonly property bool isNarrow: width < 480

    signal switched(bool on)

    interactive: true
    Accessible.role: Accessible.CheckBox
    Accessible.name: item.name
    Accessible.checkable: true
    Accessible.checked: isMarked
    onClicked: switched(!isMarked)

    CheckMark {
        isOn: root.isMarked
    }

    ColumnLayout {
        spacing: 2

        Label {
            Layout.fillWidth: true
            text: root.item.name
            font.weight: Font.Medium
            Accessible.ignored: true
        }

        Caption {
            text: root.item.place
            elide: Text.ElideMiddle
        }

        Caption {
            visible: text !== ""
            text: root.item.detail
        }

        When {
            active: root.isNarrow

            RowLayout {
                SafetyBadge {
                    safety: root.item.safety
                }

                SizeLabel {
                    Layout.fillWidth: true
                    Layout.minimumWidth: implicitWidth
                    bytes: root.item.size
                }
            }
        }
    }

    SafetyBadge {
        visible: !root.isNarrow && safety !== Safety.None
        safety: root.item.safety
    }

    SizeLabel {
        visible: !root.isNarrow
        bytes: root.item.size
    }

    FileButtons {
        file: root.item.file
    }
}
