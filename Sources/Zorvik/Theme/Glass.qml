import QtQuick
import Zorvik

// The material of a GlassCard, also for a card that is a button.
Surface {
    property color accent: Neon.blue
    property bool hovering: false
    property real lighting: hovering ? 1 : 0

    radius: 16
    direction: Surface.Diagonal
    baseColor: Qt.rgba(0.17, 0.2, 0.3, 0.42)
    colors: [Qt.alpha(accent, 0.09 + 0.07 * lighting), Qt.alpha(Neon.midnight, 0.45)]
    borderColors: [Qt.alpha(accent, 0.3 + 0.35 * lighting), Theme.hover]
    glowColor: Qt.alpha(accent, 0.08 + 0.2 * lighting)
    glowRadius: 8 + 6 * lighting
    glowOffset: 4

    Behavior on lighting {
        Spring { response: 0.3; dampingFraction: 0.75 }
    }
}
