import QtQuick
import QtQuick.Layouts
import Zorvik

// A short question or notice. Without a `confirmText` it has only the button that dismisses it.
Sheet {
    id: root

    property string message
    property string confirmText
    property string cancelText: L10n.tr("Cancelar")
    property bool destructive: false
    // Further buttons, before the two standard ones.
    property alias actions: extra.data

    signal confirmed

    preferredWidth: Math.max(420, buttons.implicitWidth + leftPadding + rightPadding)

    Paragraph {
        visible: text !== ""
        text: root.message
        secondary: true
    }

    RowLayout {
        id: buttons

        Layout.topMargin: 6
        spacing: 8

        RowLayout {
            id: extra

            spacing: 8
        }

        Spacer {}

        Button {
            text: root.cancelText
            size: Theme.large
            onClicked: root.dismissed()
        }

        Button {
            visible: text !== ""
            text: root.confirmText
            size: Theme.large
            prominent: true
            destructive: root.destructive
            onClicked: root.confirmed()
        }
    }
}
