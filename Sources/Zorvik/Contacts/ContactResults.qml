pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// What the last scan found, in two tabs, and the actions on it.
ColumnLayout {
    id: root

    required property ContactCleanerModel model
    readonly property JunkContactsModel junk: model.junk
    readonly property bool isJunkTab: model.tab === ContactCleanerModel.Junk
    readonly property bool isCramped: isJunkTab && width < 760

    signal accountsWanted

    Layout.fillWidth: true
    Layout.fillHeight: true
    spacing: Theme.spacing
    Component.onDestruction: if (junk) junk.cancel()

    Paragraph {
        text: root.model.summary
        secondary: true
        maximumLineCount: 2
        font.pixelSize: Theme.callout
    }

    SegmentedPicker {
        title: L10n.tr("Vista")
        options: [
            { label: L10n.tr("Duplicados (%lld)", root.model.duplicates.count), value: ContactCleanerModel.Duplicates },
            { label: L10n.tr("Incompletos (%lld)", root.junk.rows.count), value: ContactCleanerModel.Junk }
        ]
        value: root.model.tab
        onChosen: tab => root.model.tab = tab
    }

    Placeholder {
        visible: (root.isJunkTab ? root.junk.rows : root.model.duplicates).count === 0
        symbol: "checkmark.seal"
        title: L10n.tr(root.isJunkTab ? "Todas tus fichas están completas" : "No hay contactos repetidos")
    }

    RowList {
        visible: !root.isJunkTab && model.count > 0
        model: root.model.duplicates

        delegate: DuplicatesRow {
            required property string groupID

            onKeptSeparate: root.model.keepSeparate(groupID)
            onReviewed: root.model.review(groupID)
        }
    }

    RowList {
        visible: root.isJunkTab && model.count > 0
        model: root.junk.rows

        delegate: JunkContactRow {
            required property string cardID

            onSwitched: on => root.junk.setMarked(cardID, on)
        }
    }

    RowLayout {
        spacing: 6

        Button {
            text: L10n.tr("Buscar otra vez")
            symbol: "arrow.clockwise"
            iconOnly: root.isCramped
            size: Theme.large
            onClicked: root.model.scan()
        }

        Button {
            text: L10n.tr("Abrir copias de seguridad")
            symbol: "folder.fill"
            iconOnly: root.isCramped
            size: Theme.large
            onClicked: root.model.openBackups()
        }

        Button {
            text: L10n.tr("Cuentas…")
            size: Theme.large
            onClicked: root.accountsWanted()
        }

        Spacer {}

        Button {
            visible: root.isJunkTab
            text: L10n.tr("Marcar lo recomendado")
            size: Theme.large
            onClicked: root.junk.selectRecommended()
        }

        Button {
            visible: root.isJunkTab
            text: L10n.tr("Borrar %lld…", root.junk.selectedCount)
            size: Theme.large
            prominent: true
            enabled: root.junk.selectedCount > 0
            onClicked: root.junk.askToDelete()
        }
    }

    Alert {
        isPresented: root.junk.question === JunkContactsModel.Delete
        title: L10n.tr("¿Borrar %lld fichas?", root.junk.askedCount)
        message: L10n.tr("Se borran de su cuenta y de todos tus dispositivos. Antes guardamos un archivo .vcf en Documentos › Zorvik Backups.")
        confirmText: L10n.tr("Guardar copia y borrar")
        destructive: true
        onConfirmed: root.junk.confirm()
        onDismissed: root.junk.cancel()
    }

    Alert {
        isPresented: root.junk.question === JunkContactsModel.DeleteWithoutNotes
        title: L10n.tr("No se pudieron leer las notas")
        message: L10n.tr("Si alguna ficha tiene una nota, se perderá. Para evitarlo, permite a Zorvik controlar Contactos en Ajustes › Privacidad y seguridad › Automatización.")
        confirmText: L10n.tr("Borrar sin copiar las notas")
        destructive: true
        onConfirmed: root.junk.confirm()
        onDismissed: root.junk.cancel()
    }
}
