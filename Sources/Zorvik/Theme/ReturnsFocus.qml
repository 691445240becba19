import QtQuick

// Whatever had the keyboard's focus when a pop-up opened has it again when the pop-up closes, so that a keyboard goes on
// from the control that opened it. A holder that has gone, or can no longer take the focus, leaves it to the window.
Connections {
    property Item holder

    function onAboutToShow() {
        holder = target.parent ? target.parent.Window.activeFocusItem : null;
    }

    function onClosed() {
        if (holder && holder.Window.window && holder.visible && holder.enabled)
            holder.forceActiveFocus(Qt.PopupFocusReason);
        holder = null;
    }
}
