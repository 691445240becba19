import QtQuick
import QtQuick.Layouts
import Zorvik

Switch {
    required property MaintenanceModel model

    Layout.fillWidth: true
    text: L10n.tr("Abrir Zorvik al encender la Mac")
    isOn: model.opensAtLogin
    onSwitched: on => model.setOpensAtLogin(on)
}
