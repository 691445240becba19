import QtQuick
import QtQuick.Layouts
import Zorvik

// How much of a number of bytes is in use.
GlassCard {
    id: root

    required property string title
    required property double used
    required property double total

    Layout.preferredWidth: 200
    accent: Neon.violet
    radius: 12

    Label {
        text: root.title
        font.weight: Font.DemiBold
    }

    NeonTrack {
        value: root.total < 1 ? 0 : root.used / root.total
        colors: [Neon.violet, Neon.blue]
    }

    Caption {
        text: L10n.tr("%@ de %@", Format.fileSize(root.used), Format.fileSize(root.total))
    }
}
