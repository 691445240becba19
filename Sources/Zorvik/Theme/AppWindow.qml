import QtQuick
import Zorvik

Window {
    id: root

    // False while the window is closed or minimised. Being covered by other windows does not count.
    readonly property bool isOpen: visibility !== Window.Hidden && visibility !== Window.Minimized
    readonly property FocusKeeper focusKeeper: FocusKeeper {
        window: root
    }

    color: Theme.chrome

    Shortcut {
        sequence: "Ctrl+W"
        onActivated: root.close()
    }
}
