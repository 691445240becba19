import QtQuick
import Zorvik

AppWindow {
    id: root

    required property AppDelegate app
    required property ContentModel content

    title: "Zorvik"
    width: 1180
    height: 800
    minimumWidth: 860
    minimumHeight: 560

    ContentView {
        anchors.fill: parent
        app: root.app
        model: root.content
        isOpen: root.isOpen
    }

    Loader {
        id: preview
    }

    Connections {
        function onPreviewRequested(file) {
            if (preview.status === Loader.Null)
                preview.source = "../Junk/PreviewWindow.qml";
            preview.item.present(file);
        }

        target: Workspace
    }

    MenuShortcuts {
        app: root.app
        navigation: root.content.navigation
    }
}
