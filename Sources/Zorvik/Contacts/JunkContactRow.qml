import QtQuick
import QtQuick.Layouts
import Zorvik

// One incomplete card with its mark, for a list whose rows are JunkEntry.
ListRow {
    id: root

    required property shownCard card
    required property string reason
    required property int safety
    required property bool isReadOnly
    required property bool isMarked

    signal switched(bool on)

    interactive: true
    enabled: !isReadOnly
    Accessible.role: Accessible.CheckBox
    Accessible.name: card.name
    Accessible.checkable: true
    Accessible.checked: isMarked
    onClicked: switched(!isMarked)

    CheckMark {
        isOn: root.isMarked
    }

    ColumnLayout {
        spacing: 2

        ContactRow {
            card: root.card
        }

        Caption {
            text: root.reason
        }
    }

    SafetyBadge {
        safety: root.safety
    }
}
