import QtQuick
import Zorvik

Page {
    id: root

    readonly property LogModel model: LogModel {}
    property bool showsHistory: true

    section: Section.Log

    SegmentedPicker {
        title: L10n.tr("Vista")
        options: [
            { label: L10n.tr("Historial"), value: true },
            { label: L10n.tr("Detalle de hoy"), value: false }
        ]
        value: root.showsHistory
        onChosen: showsHistory => root.showsHistory = showsHistory
    }

    HistoryList {
        visible: root.showsHistory && root.model.records.count > 0
        model: root.model
    }

    Placeholder {
        visible: root.showsHistory && root.model.records.count === 0
        symbol: "clock"
        title: L10n.tr("Todavía no hay limpiezas guardadas")
        detail: L10n.tr("Cada limpieza que hagas desde ahora aparecerá aquí.")
    }

    AttemptList {
        visible: !root.showsHistory && root.model.entries.count > 0
        model: root.model.entries
    }

    Placeholder {
        visible: !root.showsHistory && root.model.entries.count === 0
        symbol: "list.bullet.rectangle"
        title: L10n.tr("Todavía no has borrado ni movido nada")
    }
}
