import QtQuick
import QtQuick.Layouts
import Zorvik

// A whole number between two buttons. It shows `value` and never changes it: a click only asks, through `chosen`.
RowLayout {
    id: root

    required property int value
    required property int from
    required property int to

    signal chosen(int value)

    spacing: 4

    Button {
        text: L10n.tr("Disminuir")
        symbol: "minus"
        iconOnly: true
        size: Theme.small
        autoRepeat: true
        enabled: root.value > root.from
        onClicked: root.chosen(Math.min(root.value - 1, root.to))
    }

    Label {
        Layout.minimumWidth: 28
        text: root.value
        horizontalAlignment: Text.AlignHCenter
        font.weight: Font.Medium
    }

    Button {
        text: L10n.tr("Aumentar")
        symbol: "plus"
        iconOnly: true
        size: Theme.small
        autoRepeat: true
        enabled: root.value < root.to
        onClicked: root.chosen(Math.max(root.value + 1, root.from))
    }
}
