pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property ExternalModel model
    required property var openMap

    section: Section.External

    WhileShown {
        loop: root.model.watching
    }

    Placeholder {
        visible: root.model.hasScanned && root.model.volumes.count === 0
        symbol: "externaldrive.fill"
        title: L10n.tr("No hay discos externos")
        detail: L10n.tr("Conecta un disco, un USB o una tarjeta SD y aparecerá aquí.")
    }

    ScrollView {
        visible: root.model.volumes.count > 0

        Repeater {
            model: root.model.volumes

            GlassCard {
                id: card

                required property location folder
                required property string space
                required property real usedFraction

                RowLayout {
                    spacing: Theme.spacing

                    SectionIcon {
                        section: root.section
                        size: 38
                    }

                    ColumnLayout {
                        spacing: 2

                        Label {
                            Layout.fillWidth: true
                            text: card.folder.name
                            font { pixelSize: Theme.title3; weight: Font.DemiBold }
                        }

                        Caption {
                            text: card.space
                        }
                    }

                    Button {
                        text: L10n.tr("Ver qué ocupa espacio")
                        onClicked: root.openMap(card.folder)
                    }
                }

                NeonTrack {
                    value: card.usedFraction
                    Accessible.name: card.space
                }
            }
        }
    }
}
