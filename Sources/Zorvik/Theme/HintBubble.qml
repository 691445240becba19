import QtQuick
import QtQuick.Templates as T
import Zorvik

// What a Hint shows.
T.ToolTip {
    id: root

    required property Item target

    parent: target
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? parent.height + 6 : 0
    implicitWidth: Math.min(Math.ceil(implicitContentWidth) + leftPadding + rightPadding, 360)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: 6
    horizontalPadding: 9
    verticalPadding: 5
    delay: 600
    closePolicy: T.Popup.NoAutoClose
    Component.onCompleted: open()

    // The hint is already its target's description, and a second thing of the target's name would be taken for it.
    Binding {
        target: root.contentItem.parent
        property: "Accessible.ignored"
        value: true
    }

    background: Rectangle {
        radius: 6
        color: Theme.raised
        border.color: Theme.edge
    }

    contentItem: Paragraph {
        text: root.text
        Accessible.ignored: true
        font.pixelSize: Theme.callout
    }
}
