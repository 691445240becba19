import QtQuick
import Zorvik

Picker {
    required property PhotoCleanerModel model

    title: L10n.tr("Revisar")
    options: [
        { label: L10n.tr("Las 1000 más recientes"), value: 1000 },
        { label: L10n.tr("Las 5000 más recientes"), value: 5000 },
        { label: L10n.tr("Toda la fototeca"), value: 0 }
    ]
    value: model.limit
    onChosen: limit => model.limit = limit
}
