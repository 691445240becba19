import QtQuick
import QtQuick.Layouts
import Zorvik

// One card of the merge sheet, for a list whose rows are MergeCardEntry.
ListRow {
    id: root

    required property MergeModel merge
    required property string cardID
    required property shownCard card
    required property bool isMaster
    required property bool isIncluded

    horizontalPadding: 10
    verticalPadding: 3
    spacing: 8
    highlighted: isMaster
    separated: false
    Accessible.name: card.name

    IconButton {
        text: L10n.tr("Usar como principal")
        symbol: root.isMaster ? "largecircle.fill.circle" : "circle"
        textColor: root.isMaster ? Neon.cyan : Theme.secondary
        Accessible.role: Accessible.RadioButton
        Accessible.checkable: true
        Accessible.checked: root.isMaster
        onClicked: root.merge.setMaster(root.cardID)
    }

    ContactRow {
        card: root.card
    }

    Label {
        visible: root.isMaster
        text: L10n.tr("Principal")
        font { pixelSize: Theme.caption; bold: true }
    }

    CheckBox {
        visible: !root.isMaster
        text: L10n.tr("Combinar")
        isOn: root.isIncluded
        onSwitched: on => root.merge.setIncluded(root.cardID, on)
    }

    IconButton {
        text: L10n.tr("Borrar contacto")
        hint: L10n.tr("Borrar este contacto")
        symbol: "trash"
        destructive: true
        textColor: Theme.red
        enabled: root.merge.canDelete
        onClicked: root.merge.askToDelete(root.cardID)
    }
}
