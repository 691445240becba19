import QtQuick
import Zorvik

// A remark that goes away by itself.
Rectangle {
    function show(text: string) {
        label.text = text;
        timer.restart();
    }

    visible: timer.running
    implicitWidth: label.implicitWidth + 32
    implicitHeight: 36
    radius: height / 2
    color: Theme.raised
    border.color: Qt.alpha(Theme.orange, 0.6)

    Label {
        id: label

        anchors.centerIn: parent
        Accessible.role: Accessible.AlertMessage
    }

    Timer {
        id: timer

        interval: 4000
    }
}
