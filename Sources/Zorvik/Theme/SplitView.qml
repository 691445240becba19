import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zorvik

// Panes side by side. The gap between two can be dragged.
T.SplitView {
    Layout.fillWidth: true
    Layout.fillHeight: true

    handle: Item {
        id: gap

        implicitWidth: Theme.spacing

        Rectangle {
            anchors.centerIn: parent
            width: 3
            height: 28
            radius: width / 2
            color: gap.T.SplitHandle.hovered || gap.T.SplitHandle.pressed ? Neon.blue : Theme.edge
        }
    }
}
