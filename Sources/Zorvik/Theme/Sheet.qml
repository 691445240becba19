import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zorvik

// A modal card over the window; its items stand in a column below the title. It follows `isPresented` and never
// changes it: Escape only asks, through `dismissed`.
T.Popup {
    id: root

    property bool isPresented: false
    property string title
    property real preferredWidth: 480
    property real preferredHeight: column.implicitHeight + topPadding + bottomPadding
    default property alias content: column.data
    readonly property ReturnsFocus returnsFocus: ReturnsFocus {
        target: root
    }

    signal dismissed

    parent: T.Overlay.overlay
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round((parent.height - height) / 2) : 0
    width: parent ? Math.min(preferredWidth, parent.width - 32) : 0
    height: parent ? Math.min(preferredHeight, parent.height - 32) : 0
    padding: 20
    spacing: Theme.spacing
    visible: isPresented
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    // Each time it opens, the focus starts at the sheet itself, never at what had it inside last time: that may be
    // the button that confirms, which nothing of this opening has yet shown.
    onAboutToShow: column.focus = true

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0.01, 0.02, 0.04, 0.62)
    }

    background: Surface {
        radius: 16
        direction: Surface.Diagonal
        baseColor: Theme.raised
        borderColors: [Qt.alpha(Neon.blue, 0.55), Theme.line]
        glowColor: Qt.rgba(0, 0, 0, 0.7)
        glowRadius: 14
        glowOffset: 6
    }

    // The frame that Qt puts around the column holds the focus of whatever in it has it, and would be reported as
    // focused along with it: only the column below stands for the sheet.
    Binding {
        target: column.parent
        property: "Accessible.ignored"
        value: true
    }

    contentItem: ColumnLayout {
        id: column

        spacing: root.spacing
        focus: true
        Accessible.role: Accessible.Dialog
        Accessible.name: root.title
        Keys.onEscapePressed: root.dismissed()

        Paragraph {
            visible: text !== ""
            text: root.title
            font { pixelSize: Theme.title2; bold: true }
        }
    }
}
