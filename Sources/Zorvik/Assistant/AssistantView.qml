import QtQuick
import QtQuick.Layouts
import Zorvik

Sheet {
    id: root

    required property AssistantModel model

    preferredWidth: 520
    isPresented: model.isOpen
    title: L10n.tr("Asistente de IA")
    onDismissed: model.close()

    Paragraph {
        text: root.model.screen
    }

    FormSection {
        visible: root.model.facts.length > 0

        Paragraph {
            text: root.model.facts.join("\n")
            lineHeight: 1.25
        }
    }

    SymbolLabel {
        visible: text !== ""
        symbol: "info.circle"
        text: root.model.unavailableReason
        color: Theme.secondary
    }

    ResultMessage {
        text: root.model.outcome
    }

    RowLayout {
        Layout.topMargin: 6
        spacing: 10

        Button {
            text: L10n.tr("Escanear sistema")
            size: Theme.large
            prominent: true
            enabled: !root.model.isWorking
            onClicked: root.model.scan()
        }

        Spinner {
            visible: root.model.isWorking
        }

        Spacer {}

        Button {
            text: L10n.tr("Cerrar")
            size: Theme.large
            onClicked: root.dismissed()
        }
    }
}
