import QtQuick
import QtQuick.Layouts
import Zorvik

// The last minute of both rates, on one scale.
Rectangle {
    id: root

    required property var down
    required property var up

    Layout.fillWidth: true
    implicitHeight: 70
    radius: 6
    color: Qt.rgba(1, 1, 1, 0.03)
    Accessible.role: Accessible.Chart
    Accessible.name: L10n.tr("Bajada y subida del último minuto")

    AreaChart {
        anchors.fill: parent
        series: [{ values: root.down, color: Neon.cyan }, { values: root.up, color: Neon.violet }]
        capacity: 60
        floor: 100000
    }
}
