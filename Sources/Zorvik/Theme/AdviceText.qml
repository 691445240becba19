import QtQuick
import QtQuick.Layouts
import Zorvik

// What the advisor answered, with its emphasis and links, or else the bare actions.
ColumnLayout {
    id: root

    required property string advice
    // The bare actions name processes, and a name must not turn into a link.
    required property bool isPlain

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
}
