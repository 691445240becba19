import QtQuick
import Zorvik

Page {
    id: root

    required property ProjectsModel model
    readonly property bool hasFolders: model.chosen.rows.count > 0

    section: Section.Projects

    FolderBar {
        chosen: root.model.chosen
    }

    Placeholder {
        visible: !root.hasFolders
        symbol: "hammer"
        title: L10n.tr("Elige tu carpeta de proyectos")
        detail: L10n.tr("Solo buscamos carpetas que se pueden volver a generar. Tu código no se toca.")
    }

    SegmentedPicker {
        visible: root.hasFolders
        title: L10n.tr("Proyectos")
        options: [
            { label: L10n.tr("Todos"), value: 0 },
            { label: L10n.tr("Sin cambios en 30 días"), value: 30 },
            { label: L10n.tr("Sin cambios en 90 días"), value: 90 }
        ]
        value: root.model.minimumDays
        onChosen: days => root.model.minimumDays = days
    }

    FileListView {
        visible: root.hasFolders
        model: root.model.list
        section: root.section
    }
}
