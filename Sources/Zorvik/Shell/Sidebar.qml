pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

Rectangle {
    id: root

    required property Navigation navigation

    component Entry: SidebarItem {
        required property int modelData

        Layout.fillWidth: true
        section: modelData
    }

    color: Qt.tint(Neon.obsidian, Qt.alpha(Neon.midnight, 0.55))

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollView {
            id: list

            bleed: 0
            padding: 8
            spacing: 2

            Repeater {
                model: Section.main

                Entry {
                    navigation: root.navigation
                    onLit: list.reveal(this)
                }
            }

            GroupHeading {
                Layout.leftMargin: 13
                Layout.topMargin: 12
                Layout.bottomMargin: 4
                text: L10n.tr("Más herramientas")
            }

            Repeater {
                model: Section.tools

                Entry {
                    navigation: root.navigation
                    onLit: list.reveal(this)
                }
            }
        }

        Divider {}

        Entry {
            Layout.margins: 8
            Layout.bottomMargin: 0
            navigation: root.navigation
            modelData: Section.Permissions
        }

        DonateButton {
            Layout.fillWidth: true
            Layout.margins: 8
        }
    }

    Divider {
        anchors.right: parent.right
        width: 1
        height: parent.height
    }
}
