pragma ComponentBehavior: Bound

import QtQuick
import Zorvik

Pressable {
    id: root

    required property Navigation navigation
    required property int section
    readonly property bool selected: navigation.selection === section
    property real lighting: selected ? 1 : 0

    signal lit

    implicitHeight: 32
    radius: 9
    text: Section.displayName(section)
    Accessible.selectable: true
    Accessible.selected: selected
    onClicked: navigation.selection = section
    onSelectedChanged: {
        if (width === 0)
            return; // The first selection, before there is anything to see.
        bouncing.active = true;
        (bouncing.object as Bounce).restart();
        if (selected)
            lit();
    }

    Behavior on lighting {
        Spring { response: 0.3; dampingFraction: 0.8 }
    }

    When {
        active: root.hovered && !root.selected

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: Theme.hover
        }
    }

    // Made only while it shows: of the many entries, one is lit.
    When {
        active: root.lighting > 0

        Surface {
            anchors.fill: parent
            radius: root.radius
            colors: [Qt.alpha(Neon.cyan, 0.18), Qt.alpha(Neon.blue, 0.06)]
            borderColors: [Qt.alpha(Neon.cyan, 0.25)]
            opacity: root.lighting

            Surface {
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: 18
                radius: 1.5
                colors: [Neon.cyan]
                glowColor: Neon.cyan
                glowRadius: 5
            }
        }
    }

    SymbolIcon {
        id: symbol

        anchors.verticalCenter: parent.verticalCenter
        x: 13
        width: 20
        name: Section.icon(root.section)
        size: 14
        color: root.selected ? Neon.cyan : Section.color(root.section)

        // Made at the first bounce: of the many entries, few are ever chosen.
        When {
            id: bouncing

            Bounce {
                target: symbol
            }
        }
    }

    PaintedLabel {
        anchors { left: symbol.right; leftMargin: 10; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: root.text
        color: root.selected ? Theme.primary : Theme.secondary
        font.weight: root.selected ? Font.DemiBold : Font.Normal
    }
}
