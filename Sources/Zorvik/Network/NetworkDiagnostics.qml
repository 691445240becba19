import QtQuick
import QtQuick.Layouts
import Zorvik

ScrollView {
    id: root

    required property DiagnosticsModel model

    component Note: Paragraph {
        secondary: true
        font.pixelSize: Theme.caption
    }

    FormSection {
        title: L10n.tr("Prueba de velocidad")

        RowLayout {
            spacing: 10

            Button {
                text: L10n.tr("Medir ahora")
                enabled: !root.model.testingSpeed
                onClicked: root.model.testSpeed()
            }

            Spinner {
                visible: root.model.testingSpeed
            }

            Label {
                visible: root.model.testingSpeed
                text: L10n.tr("Tarda unos 20 segundos…")
                secondary: true
            }
        }

        DiagnosticResults {
            model: root.model.speed
        }

        Paragraph {
            visible: root.model.speedFailed
            text: L10n.tr("No se pudo hacer la prueba.")
            color: Theme.red
        }

        Note {
            text: L10n.tr("Usa la prueba de macOS, que descarga y sube datos a servidores de Apple.")
        }
    }

    FormSection {
        title: L10n.tr("Ruta hasta un servidor (traceroute)")

        HostRow {
            label: L10n.tr("Dirección")
            host: root.model.traceHost
            onEdited: host => root.model.traceHost = host
            onAccepted: root.model.trace()

            Button {
                text: L10n.tr("Trazar")
                enabled: root.model.canTrace
                onClicked: root.model.trace()
            }

            Spinner {
                visible: root.model.tracing
            }
        }

        Repeater {
            model: root.model.hops

            TraceHopRow {}
        }

        Label {
            visible: root.model.traced && !root.model.tracing && root.model.hops.count === 0
            text: L10n.tr("Sin resultados.")
            secondary: true
        }
    }

    FormSection {
        title: L10n.tr("Consulta DNS")

        HostRow {
            label: L10n.tr("Dominio")
            host: root.model.lookupHost
            onEdited: host => root.model.lookupHost = host
            onAccepted: root.model.lookup()

            Picker {
                title: L10n.tr("Tipo")
                showsTitle: false
                options: root.model.dnsTypes.map(type => ({ label: type, value: type }))
                value: root.model.lookupType
                onChosen: type => root.model.lookupType = type
            }

            Button {
                text: L10n.tr("Consultar")
                enabled: root.model.canLookUp
                onClicked: root.model.lookup()
            }
        }

        DiagnosticResults {
            model: root.model.records
        }

        Label {
            visible: root.model.lookedUp && !root.model.lookingUp && root.model.records.count === 0
            text: L10n.tr("Sin resultados.")
            secondary: true
        }
    }

    FormSection {
        title: L10n.tr("Caché de DNS")

        RowLayout {
            spacing: 10

            Button {
                text: L10n.tr("Vaciar caché de DNS")
                onClicked: root.model.flushDNS()
            }

            Paragraph {
                text: root.model.flushMessage
                secondary: true
            }
        }

        Note {
            text: L10n.tr("Si una web sigue sin abrir, copia este comando y ejecútalo en Terminal (pide tu contraseña):")
        }

        MonoText {
            text: "sudo killall -HUP mDNSResponder"
        }
    }
}
