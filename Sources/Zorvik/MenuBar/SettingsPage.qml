import QtQuick
import QtQuick.Layouts
import Zorvik

ColumnLayout {
    id: root

    required property MenuBarModel model
    required property MaintenanceModel maintenance

    signal openMaintenance

    component Note: Paragraph {
        secondary: true
        font.pixelSize: Theme.caption
    }

    Layout.alignment: Qt.AlignTop
    Layout.fillHeight: false
    spacing: 14

    Label {
        text: L10n.tr("Ajustes")
        font.weight: Font.DemiBold
    }

    Switch {
        Layout.fillWidth: true
        text: L10n.tr("Mostrar el porcentaje junto al icono")
        isOn: root.model.showsPercent
        onSwitched: on => root.model.showsPercent = on
    }

    Switch {
        Layout.fillWidth: true
        text: L10n.tr("Animación en modo ahorro")
        detail: L10n.tr("El corredor se mueve a la mitad de velocidad y gasta menos.")
        isOn: root.model.savesEnergy
        onSwitched: on => root.model.savesEnergy = on
    }

    LoginSwitch {
        model: root.maintenance
    }

    ColumnLayout {
        spacing: 3

        LanguagePicker {
            Layout.fillWidth: true
            hint: ""
        }

        Note {
            text: L10n.tr("Zorvik se reinicia para aplicar el cambio.")
        }
    }

    Divider {}

    SymbolLabel {
        symbol: "moon.stars.fill"
        text: L10n.tr("Mantenimiento")
        font.weight: Font.DemiBold
    }

    Note {
        text: root.maintenance.status
    }

    Button {
        text: L10n.tr("Ver tareas automáticas")
        onClicked: root.openMaintenance()
    }
}
