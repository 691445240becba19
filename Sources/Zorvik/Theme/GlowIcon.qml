import QtQuick
import Zorvik

// A symbol on a glowing tile.
Surface {
    id: root

    property string name
    property color color: Neon.blue
    property real size: 32

    implicitWidth: size
    implicitHeight: size
    radius: 0.28 * size
    colors: [Qt.alpha(color, 0.14)]
    borderColors: [Qt.alpha(color, 0.4)]
    // A shadow is only as strong as what casts it, and the tile is faint.
    glowColor: Qt.alpha(color, 0.45 * 0.6)
    glowRadius: 0.16 * size

    SymbolIcon {
        anchors.fill: parent
        name: root.name
        size: 0.48 * root.size
        color: root.color
    }
}
