import QtQuick
import QtQuick.Layouts
import Zorvik

AppWindow {
    id: root

    readonly property FilePreview model: FilePreview {}
    readonly property glimpse file: model.glimpse
    readonly property bool showsText: !file.hasPicture && file.text !== ""

    function present(location) {
        model.load(location);
        show();
        raise();
        requestActivate();
    }

    title: L10n.tr("Vista rápida")
    flags: Qt.Dialog
    width: 560
    height: 440
    minimumWidth: 420
    minimumHeight: 320

    Shortcut {
        sequences: ["Escape", "Space"]
        onActivated: root.close()
    }

    AppBackground {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors { fill: parent; margins: Theme.margin }
        spacing: 8

        ProgressView {
            visible: root.model.isLoading && root.visible
        }

        Picture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.file.hasPicture
            image: root.file.picture
        }

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.showsText

            ScrollView {
                anchors { fill: parent; margins: 1 }
                bleed: 0
                padding: 12
                Accessible.name: root.file.name

                MonoText {
                    text: root.file.text
                }
            }
        }

        Centered {
            visible: !root.model.isLoading && !root.file.hasPicture && !root.showsText

            GlowIcon {
                Layout.alignment: Qt.AlignHCenter
                name: root.file.symbol
                color: Neon.blue
                size: 112
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: root.file.name
            elide: Text.ElideMiddle
            horizontalAlignment: Text.AlignHCenter
            font { pixelSize: Theme.title3; weight: Font.DemiBold }
        }

        Paragraph {
            text: root.file.facts.join(" · ")
            secondary: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.caption
        }
    }
}
