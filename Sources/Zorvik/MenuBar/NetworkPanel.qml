import QtQuick
import QtQuick.Layouts
import Zorvik

// The network at a glance. It pings only while it is shown.
ColumnLayout {
    id: root

    required property NetworkModel model
    readonly property shownDetails details: model.details

    signal open

    spacing: 10
    Component.onCompleted: model.refreshDetails()

    WhileShown {
        loop: root.model.measureLatency
    }

    Label {
        text: L10n.tr("Red")
        font.weight: Font.DemiBold
    }

    SpeedPair {
        model: root.model
        textSize: Theme.title3
    }

    TrafficGraph {
        implicitHeight: 60
        down: root.model.downHistory
        up: root.model.upHistory
    }

    Divider {}

    PanelRow { text: L10n.tr("Conexión"); value: root.details.primaryName; visible: root.details.hasPrimary }
    PanelRow { text: L10n.tr("IP local"); value: root.details.primaryAddress; visible: root.details.hasPrimary }
    PanelRow { text: L10n.tr("Router"); value: root.details.router }

    Divider {}

    PanelRow { text: L10n.tr("Datos de hoy"); value: root.model.today.total }
    PanelRow { text: L10n.tr("Este periodo"); value: root.model.cycle.total }

    Divider {}

    LatencyCard {
        title: L10n.tr("Internet")
        target: root.model.publicResolver
        latency: root.model.internetLatency
    }

    Item {
        Layout.fillHeight: true
        Layout.topMargin: -root.spacing
    }

    Button {
        Layout.fillWidth: true
        text: L10n.tr("Abrir monitor de red")
        onClicked: root.open()
    }
}
