pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

Page {
    id: root

    required property JunkModel model
    required property var openPermissions
    readonly property bool isDeveloperTab: model.tab === JunkModel.Developer
    readonly property bool isDisabled: isDeveloperTab && !model.developerEnabled

    section: Section.Caches

    SegmentedPicker {
        title: L10n.tr("Tipo")
        options: [
            { label: L10n.tr("Cachés"), value: JunkModel.Caches },
            { label: L10n.tr("Registros"), value: JunkModel.Logs },
            { label: L10n.tr("Descargas y Papelera"), value: JunkModel.Downloads },
            { label: L10n.tr("Desarrollo"), value: JunkModel.Developer }
        ]
        value: root.model.tab
        onChosen: tab => root.model.tab = tab
    }

    Picker {
        visible: root.model.tab === JunkModel.Logs
        title: L10n.tr("Mostrar registros de más de")
        options: [7, 30, 90, 180].map(days => ({ label: L10n.tr("%lld días", days), value: days }))
        value: root.model.logDays
        onChosen: days => root.model.logDays = days
    }

    When {
        active: root.model.tab === JunkModel.Downloads

        TrashBar {
            model: root.model
            onPermissionWanted: root.openPermissions()
        }
    }

    Switch {
        Layout.fillWidth: true
        visible: root.isDeveloperTab
        text: L10n.tr("Incluir cachés de desarrollo (Xcode, simuladores, npm, pip, Homebrew)")
        isOn: root.model.developerEnabled
        onSwitched: on => root.model.developerEnabled = on
    }

    SymbolLabel {
        visible: root.isDeveloperTab && root.model.developerEnabled
        symbol: "exclamationmark.triangle.fill"
        text: L10n.tr("Solo para programadores. Cierra Xcode y el Simulador antes de borrar.")
        color: Theme.orange
    }

    Placeholder {
        visible: root.isDisabled
        symbol: "hammer"
        title: L10n.tr("Desactivado")
        detail: L10n.tr("Actívalo solo si programas en esta Mac.")
    }

    FileListView {
        visible: !root.isDisabled
        model: root.model.list
        section: root.section
    }
}
