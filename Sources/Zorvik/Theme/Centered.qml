import QtQuick
import QtQuick.Layouts
import Zorvik

// Fills the space that it is given, and centres a narrow column in it.
Item {
    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property bool isCramped: height < 260

    Layout.fillWidth: true
    Layout.fillHeight: true

    ColumnLayout {
        id: column

        x: Math.round((parent.width - width) / 2)
        y: Math.round((parent.height - height) * 0.45)
        width: Math.min(parent.width, 440)
        spacing: Theme.spacing
    }
}
