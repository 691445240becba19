import QtQuick
import QtQuick.Layouts
import Zorvik

// Takes the user's own OAuth client, and signs in with it in the browser. It comes back with its screen, since the
// window may well be minimised while the user is in the browser.
Sheet {
    id: root

    required property ConnectModel model

    preferredWidth: 560
    spacing: 10
    isPresented: model.isOpen
    title: L10n.tr("Conectar %@", model.title)
    onOpened: clientID.forceActiveFocus()
    onDismissed: model.close()

    Paragraph {
        text: L10n.tr("La primera vez necesitas crear una clave gratuita a tu nombre. Zorvik solo podrá leer tus contactos.")
        secondary: true
    }

    Paragraph {
        text: root.model.instructions
        lineHeight: 1.2
    }

    Button {
        Layout.leftMargin: -horizontalPadding
        text: L10n.tr("Abrir la página para crear la clave")
        flat: true
        textColor: Neon.cyan
        Accessible.role: Accessible.Link
        onClicked: Workspace.openUrl(root.model.consolePage)
    }

    TextField {
        id: clientID

        Layout.fillWidth: true
        placeholderText: L10n.tr("ID de cliente")
        text: root.model.clientID
        onTextChanged: root.model.clientID = text
        onAccepted: root.model.signIn()
    }

    TextField {
        Layout.fillWidth: true
        visible: root.model.needsSecret
        placeholderText: L10n.tr("Secreto de cliente")
        echoMode: TextInput.Password
        text: root.model.clientSecret
        onTextChanged: root.model.clientSecret = text
        onAccepted: root.model.signIn()
    }

    Caption {
        text: L10n.tr("Se guardan en el Llavero de tu Mac.")
    }

    FailureLabel {
        text: root.model.failure
    }

    RowLayout {
        spacing: 8

        Spinner {
            visible: root.model.isSigningIn
        }

        Paragraph {
            text: root.model.isSigningIn ? L10n.tr("Termina de iniciar sesión en el navegador…") : ""
            font.pixelSize: Theme.callout
        }

        Button {
            text: L10n.tr("Cancelar")
            size: Theme.large
            onClicked: root.dismissed()
        }

        Button {
            text: L10n.tr("Iniciar sesión")
            size: Theme.large
            prominent: true
            enabled: root.model.canSignIn
            onClicked: root.model.signIn()
        }
    }

    Connections {
        function onPageRequested(page) {
            Workspace.openUrl(page);
        }

        target: root.model
    }
}
