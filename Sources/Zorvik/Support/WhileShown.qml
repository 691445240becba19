import QtQuick
import Zorvik

// Keeps a model's loop running for as long as the item around it exists and is visible in an open window.
Item {
    id: root

    required property Loop loop
    property bool active: true
    readonly property bool isWindowOpen: Window.visibility !== Window.Hidden && Window.visibility !== Window.Minimized
    readonly property Loop wanted: active && isWindowOpen && parent && parent.visible ? loop : null
    property Loop held: null

    function hold(next) {
        if (next)
            next.hold();
        if (held)
            held.release();
        held = next;
    }

    visible: false
    onWantedChanged: hold(wanted)
    Component.onCompleted: hold(wanted)
    Component.onDestruction: hold(null)
}
