import QtQuick
import Zorvik

// The quiet frame of a list or of a group in a form.
Rectangle {
    radius: 12
    color: Qt.rgba(0.07, 0.095, 0.17, 0.82)
    border.color: Qt.rgba(0.15, 0.18, 0.27, 1)
}
