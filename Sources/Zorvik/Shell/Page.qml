import QtQuick
import QtQuick.Layouts
import Zorvik

// The frame of every screen: the section's header, and below it the screen's own items in a column.
Item {
    id: root

    required property int section
    default property alias content: body.data

    Header {
        id: header

        anchors { top: parent.top; left: parent.left; right: parent.right; margins: Theme.margin }
        section: root.section
    }

    ColumnLayout {
        id: body

        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        anchors { margins: Theme.margin; topMargin: 16 }
        spacing: Theme.spacing
    }
}
