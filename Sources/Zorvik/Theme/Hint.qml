import QtQuick

// A tooltip for an item, read and made only when it is wanted.
Loader {
    id: root

    required property Item target
    property string text
    property bool isShown: false
    readonly property bool isWanted: isShown && text !== ""

    visible: false
    onIsWantedChanged: setSource(isWanted ? Qt.resolvedUrl("HintBubble.qml") : "", { target, text })
    onTextChanged: {
        if (item)
            item.text = text;
    }
}
