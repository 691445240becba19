import QtQuick
import QtQuick.Layouts
import Zorvik

ScrollView {
    id: root

    required property NetworkModel model

    WhileShown {
        loop: root.model.measureLatency
    }

    FormSection {
        title: L10n.tr("Ahora")

        SpeedPair {
            model: root.model
        }

        TrafficGraph {
            down: root.model.downHistory
            up: root.model.upHistory
        }

        Switch {
            Layout.fillWidth: true
            text: L10n.tr("Mostrar en Mbps")
            isOn: root.model.showsBits
            onSwitched: on => root.model.showsBits = on
        }
    }

    FormSection {
        title: L10n.tr("Salud de la conexión")

        RowLayout {
            LatencyCard {
                Layout.preferredWidth: 1
                title: L10n.tr("Tu router")
                target: root.model.details.router
                latency: root.model.gatewayLatency
            }

            LatencyCard {
                Layout.preferredWidth: 1
                title: L10n.tr("Internet")
                target: root.model.publicResolver
                latency: root.model.internetLatency
            }
        }

        Divider {}

        Paragraph {
            text: root.model.verdict
            secondary: true
            font.pixelSize: Theme.callout
        }
    }

    DataUsageSection {
        model: root.model
    }

    ConnectionSection {
        model: root.model
    }

    Repeater {
        model: root.model.interfaces

        FormSection {
            id: block

            required property string heading
            required property string kindSymbol
            required property string ipv4
            required property string netmask
            required property string ipv6

            title: heading
            symbol: kindSymbol

            NetworkFact {
                text: L10n.tr("IPv4")
                value: block.ipv4
            }

            NetworkFact {
                text: L10n.tr("Máscara de subred")
                value: block.netmask
            }

            NetworkFact {
                text: L10n.tr("IPv6")
                value: block.ipv6
            }
        }
    }
}
