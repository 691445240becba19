import QtQuick

// A symbol's small jump when what it stands for is chosen.
SequentialAnimation {
    id: root

    required property Item target

    NumberAnimation { target: root.target; property: "scale"; to: 1.25; duration: 110; easing.type: Easing.OutQuad }
    NumberAnimation { target: root.target; property: "scale"; to: 1; duration: 240; easing.type: Easing.OutBack }
}
