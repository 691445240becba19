import QtQuick
import QtQuick.Layouts
import Zorvik

// The current download and upload rates, at the two ends of a row.
RowLayout {
    id: root

    required property NetworkModel model
    property int textSize: Theme.title2

    RateLabel {
        symbol: "arrow.down"
        text: Format.rate(root.model.download, root.model.showsBits)
        hint: L10n.tr("Bajada")
        color: Neon.cyan
        size: root.textSize
    }

    Spacer {}

    RateLabel {
        symbol: "arrow.up"
        text: Format.rate(root.model.upload, root.model.showsBits)
        hint: L10n.tr("Subida")
        color: Neon.violet
        size: root.textSize
    }
}
