import QtQuick

// Whatever had the keyboard's focus when a pop-up opened has it again when the pop-up closes, so that a keyboard goes on
// from the control that opened it. A holder that can no longer take the focus passes it to the nearest control that
// can, as the window does with any focus that is lost; one that has gone leaves it to the window.
Connections {
    property Item holder

    function onAboutToShow() {
        holder = target.parent ? target.parent.Window.activeFocusItem : null;
    }

    function onClosed() {
        const window = holder ? holder.Window.window as AppWindow : null;
        if (window && holder.visible && holder.enabled)
            holder.forceActiveFocus(Qt.PopupFocusReason);
        else if (window)
            window.focusKeeper.moveNear(holder);
        holder = null;
    }
}
