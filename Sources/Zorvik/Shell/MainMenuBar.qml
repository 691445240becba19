import QtQuick
import Zorvik

MenuBar {
    required property AppDelegate app
    required property Navigation navigation

    titles: ["Zorvik", L10n.tr("Ir"), L10n.tr("Ayuda")]
    source: Qt.resolvedUrl("MainMenus.qml")
    properties: ({ app, navigation })
}
