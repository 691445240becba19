pragma ComponentBehavior: Bound

import QtQuick
import Zorvik

AppWindow {
    id: root

    required property AppDelegate app

    title: L10n.tr("Ayuda de Zorvik")
    width: 760
    height: 560
    minimumWidth: 640
    minimumHeight: 440

    When {
        active: root.visible

        HelpView {
            anchors.fill: parent
            onOpen: section => root.app.open(section)
        }
    }
}
