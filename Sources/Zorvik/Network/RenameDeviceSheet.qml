import QtQuick
import QtQuick.Layouts
import Zorvik

Sheet {
    id: root

    required property DevicesModel model
    property string deviceId

    function ask(id: string, name: string, addresses: string) {
        deviceId = id;
        message.text = addresses;
        field.text = name;
        field.selectAll();
        isPresented = true;
        field.forceActiveFocus();
    }

    function save() {
        model.rename(deviceId, field.text);
        dismissed();
    }

    title: L10n.tr("Nombre del dispositivo")
    preferredWidth: 420
    onDismissed: isPresented = false

    Paragraph {
        id: message

        secondary: true
    }

    TextField {
        id: field

        Layout.fillWidth: true
        placeholderText: L10n.tr("Por ejemplo: Teléfono de Ana")
        onAccepted: root.save()
    }

    RowLayout {
        Layout.topMargin: 6
        spacing: 8

        Spacer {}

        Button {
            text: L10n.tr("Cancelar")
            size: Theme.large
            onClicked: root.dismissed()
        }

        Button {
            text: L10n.tr("Guardar")
            size: Theme.large
            prominent: true
            onClicked: root.save()
        }
    }
}
