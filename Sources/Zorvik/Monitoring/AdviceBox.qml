import QtQuick
import Zorvik

FormSection {
    id: root

    required property string advice
    // The bare actions name processes, and a name must not turn into a link.
    required property bool isPlain

    title: L10n.tr("Recomendaciones")

    SelectableText {
        visible: root.isPlain
        text: root.advice
    }

    SelectableText {
        visible: !root.isPlain
        text: root.isPlain ? "" : root.advice
        textFormat: TextEdit.MarkdownText
        Accessible.name: root.advice
        onLinkActivated: link => Workspace.openUrl(link)
    }

    Caption {
        text: L10n.tr("La IA puede equivocarse. Revisa antes de actuar.")
    }
}
