import QtQuick
import QtQuick.Layouts
import Zorvik

FormSection {
    id: root

    required property NetworkModel model
    readonly property shownDetails details: model.details

    title: L10n.tr("Conexión")

    NetworkFact {
        text: L10n.tr("Estado")
        value: L10n.tr(root.model.online ? "Conectada" : "Sin conexión")
    }

    SymbolLabel {
        visible: root.model.expensive
        symbol: "iphone"
        text: L10n.tr("Conexión con datos limitados (por ejemplo, tu iPhone).")
    }

    NetworkFact {
        text: L10n.tr("Router")
        value: root.details.router
    }

    NetworkFact {
        text: L10n.tr("Servidores DNS")
        value: root.details.dns
    }

    NetworkFact {
        text: L10n.tr("IP pública")
        value: root.model.diagnostics.publicIP

        Button {
            text: L10n.tr("Consultar")
            hint: L10n.tr("Pregunta tu IP al servicio externo %@", root.model.diagnostics.publicIPService)
            size: Theme.small
            enabled: !root.model.diagnostics.askingPublicIP
            onClicked: root.model.diagnostics.findPublicIP()
        }
    }

    ColumnLayout {
        visible: root.details.hasWifi
        spacing: 10

        Divider {}

        NetworkFact {
            text: L10n.tr("Señal Wi-Fi")
            value: root.details.wifiSignal
        }

        NetworkFact {
            text: L10n.tr("Velocidad del enlace")
            value: root.details.linkRate
        }

        NetworkFact {
            text: L10n.tr("Canal")
            value: root.details.channel
        }
    }
}
