import QtQuick
import QtQuick.Templates as T
import Zorvik

// What a Hint shows.
T.ToolTip {
    id: root

    required property Item target

    parent: target
    x: Math.round(((parent?.width ?? 0) - width) / 2)
    y: (parent?.height ?? 0) + 6
    implicitWidth: Math.min(Math.ceil(implicitContentWidth) + leftPadding + rightPadding, 360)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    margins: 6
    horizontalPadding: 9
    verticalPadding: 5
    delay: 600
    closePolicy: T.Popup.NoAutoClose
    Component.onCompleted: open()

    background: Rectangle {
        radius: 6
        color: Theme.raised
        border.color: Theme.edge
    }

    contentItem: Paragraph {
        text: root.text
        font.pixelSize: Theme.callout
    }
}
