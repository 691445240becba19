import QtQuick
import QtQuick.Layouts
import Zorvik

// How full the disk is, what the last scan found, and the button that scans again.
GlassCard {
    id: root

    required property DashboardModel model
    // Only once the card has a width: as it is made it has none, and it would be laid out narrow and then again wide.
    readonly property bool isNarrow: width > 0 && width < 700

    signal scan
    signal ask

    accent: Neon.cyan
    radius: 18
    padding: 20

    RowLayout {
        spacing: 24

        Arc {
            implicitWidth: root.isNarrow ? 116 : 148
            implicitHeight: implicitWidth
            value: root.model.usedFraction
            thickness: 11
            color: root.model.usedFraction > 0.9 ? Neon.red : Neon.cyan
            trackColor: Theme.line

            Column {
                anchors.centerIn: parent

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.model.hasDisk ? Math.round(root.model.usedFraction * 100) + "%" : "—"
                    font { pixelSize: Theme.largeTitle; bold: true }
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: L10n.tr("disco usado")
                    secondary: true
                    font.pixelSize: Theme.caption
                }
            }
        }

        ColumnLayout {
            spacing: 5

            Paragraph {
                text: root.model.headline
                font { pixelSize: Theme.title; bold: true }
            }

            Paragraph {
                text: root.model.lastScanText
                secondary: true
            }

            RowLayout {
                Layout.topMargin: 12
                spacing: 10

                Button {
                    text: L10n.tr("Escanear sistema")
                    size: Theme.extraLarge
                    tint: Neon.cyan
                    prominent: true
                    enabled: !root.model.isScanning
                    onClicked: root.scan()
                }

                Button {
                    text: L10n.tr("Preguntar a la IA")
                    symbol: "sparkles"
                    size: Theme.extraLarge
                    iconOnly: root.isNarrow
                    onClicked: root.ask()
                }

                Spinner {
                    Layout.leftMargin: 4
                    visible: root.model.isScanning
                    size: 22
                }
            }
        }
    }
}
