pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// Turns one group of cards into one card.
Sheet {
    id: root

    required property MergeModel model

    preferredWidth: 680
    preferredHeight: 540
    spacing: 10
    isPresented: model.isOpen
    title: L10n.tr("Combinar contactos")
    onDismissed: model.close()
    Component.onDestruction: if (model) model.close()

    Paragraph {
        text: L10n.tr("Elige la ficha principal: se queda en su cuenta y recibe los datos de las demás. Desmarca las que quieras mantener separadas, o bórralas con la papelera.")
        secondary: true
    }

    RowList {
        Layout.fillHeight: false
        Layout.preferredHeight: Math.min(root.model.cards.count, root.model.notesFailed ? 3.5 : 4.5) * 32 + 10
        model: root.model.cards

        delegate: MergeCardRow {
            merge: root.model
        }
    }

    Divider {
        Layout.fillWidth: true
    }

    Paragraph {
        text: L10n.tr("Así quedará (en verde, lo que se añade)")
        font.weight: Font.DemiBold
    }

    RowList {
        model: root.model.preview

        delegate: ListRow {
            id: field

            required property string title
            required property string value
            required property bool isAdded

            verticalPadding: 6
            Accessible.name: title

            Label {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 90
                text: field.title
                secondary: true
                Accessible.ignored: true
            }

            SymbolLabel {
                symbol: field.isAdded ? "plus.circle.fill" : "checkmark"
                text: field.value
                color: field.isAdded ? Theme.green : Theme.primary
            }
        }
    }

    FailureLabel {
        text: root.model.failure
    }

    Paragraph {
        text: L10n.tr("Las notas y los grupos pasan a la ficha principal. Antes se guarda una copia .vcf de todas.")
        secondary: true
        font.pixelSize: Theme.caption
    }

    SymbolLabel {
        visible: root.model.notesFailed
        symbol: "exclamationmark.triangle.fill"
        text: L10n.tr("No pudimos leer las notas. Permite a Zorvik controlar Contactos en Ajustes › Automatización, o continúa sabiendo que las notas de las fichas borradas se perderán.")
        color: Theme.orange
        font.pixelSize: Theme.callout
    }

    RowLayout {
        spacing: 8

        Spacer {}

        Button {
            text: L10n.tr("Cancelar")
            size: Theme.large
            onClicked: root.dismissed()
        }

        Button {
            visible: root.model.notesFailed
            text: L10n.tr("Combinar sin las notas")
            size: Theme.large
            destructive: true
            enabled: root.model.canMerge
            onClicked: root.model.run(true)
        }

        Button {
            text: L10n.tr("Guardar copia y combinar")
            size: Theme.large
            prominent: true
            enabled: root.model.canMerge
            onClicked: root.model.run(false)
        }
    }

    Alert {
        isPresented: root.model.question === MergeModel.Delete
        title: root.model.deletionTitle
        message: root.model.deletionMessage
        confirmText: L10n.tr("Guardar copia y borrar")
        destructive: true
        onConfirmed: root.model.confirmDeletion()
        onDismissed: root.model.cancelDeletion()
    }

    Alert {
        isPresented: root.model.question === MergeModel.DeleteWithoutNote
        title: L10n.tr("No se pudo leer la nota")
        message: L10n.tr("Si la ficha tiene una nota, se perderá. Para evitarlo, permite a Zorvik controlar Contactos en Ajustes › Privacidad y seguridad › Automatización.")
        confirmText: L10n.tr("Borrar sin copiar la nota")
        destructive: true
        onConfirmed: root.model.confirmDeletion()
        onDismissed: root.model.cancelDeletion()
    }
}
