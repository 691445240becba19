pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Zorvik

// The trail of opened folders. When it is too long, its end stays in sight.
Scroller {
    id: root

    required property RowModel folders

    signal chosen(int index)

    function showEnd() {
        contentX = Math.max(0, contentWidth - width);
    }

    Layout.fillWidth: true
    implicitHeight: Theme.regular
    contentWidth: trail.width
    onContentWidthChanged: showEnd()
    onWidthChanged: showEnd()

    Row {
        id: trail

        spacing: 2

        Repeater {
            model: root.folders

            Row {
                id: crumb

                required property int index
                required property location folder

                spacing: 2

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: crumb.index > 0
                    name: "chevron.right"
                    color: Theme.tertiary
                }

                Pressable {
                    id: button

                    height: Theme.regular
                    horizontalPadding: 8
                    Accessible.name: crumb.folder.name
                    onClicked: root.chosen(crumb.index)

                    background: Rectangle {
                        radius: button.radius
                        color: button.pressed ? Theme.edge : button.hovered ? Theme.hover : "transparent"
                    }

                    contentItem: Label {
                        text: crumb.folder.name
                        secondary: crumb.index < root.folders.count - 1
                        verticalAlignment: Text.AlignVCenter
                        font.weight: Font.Medium
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
