import QtQuick
import QtQuick.Layouts
import Zorvik

// A labelled field for a host name. Items put inside it come after the field.
RowLayout {
    id: root

    required property string label
    required property string host

    signal edited(string host)
    signal accepted

    spacing: 8

    Label {
        Layout.minimumWidth: 68
        text: root.label
        Accessible.ignored: true
    }

    TextField {
        Layout.fillWidth: true
        text: root.host
        Accessible.name: root.label
        onTextEdited: root.edited(text)
        onAccepted: root.accepted()
    }
}
