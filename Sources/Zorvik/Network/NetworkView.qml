pragma ComponentBehavior: Bound

import QtQuick
import Zorvik

// Only the chosen tab exists, so the loops of the others do not run.
Page {
    id: root

    enum Tab { Summary, Devices, Apps, Ports, Tools }

    required property NetworkModel model
    property int tab: NetworkView.Summary

    section: Section.Network
    Component.onCompleted: model.watch()
    Component.onDestruction: model.unwatch()

    SegmentedPicker {
        title: L10n.tr("Vista")
        options: [
            { label: L10n.tr("Resumen"), value: NetworkView.Summary },
            { label: L10n.tr("Dispositivos"), value: NetworkView.Devices },
            { label: L10n.tr("Apps"), value: NetworkView.Apps },
            { label: L10n.tr("Puertos locales"), value: NetworkView.Ports },
            { label: L10n.tr("Diagnóstico"), value: NetworkView.Tools }
        ]
        value: root.tab
        onChosen: tab => root.tab = tab
    }

    When {
        active: root.tab === NetworkView.Summary

        NetworkSummary {
            model: root.model
        }
    }

    When {
        active: root.tab === NetworkView.Devices

        NetworkDevicesList {
            model: root.model.lan
        }
    }

    When {
        active: root.tab === NetworkView.Apps

        NetworkApps {
            model: root.model
        }
    }

    When {
        active: root.tab === NetworkView.Ports

        NetworkPorts {
            inspection: root.model.inspection
        }
    }

    When {
        active: root.tab === NetworkView.Tools

        NetworkDiagnostics {
            model: root.model.diagnostics
        }
    }
}
