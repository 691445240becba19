import QtQuick
import QtQuick.Layouts
import Zorvik

FormSection {
    id: root

    required property NetworkModel model

    component Usage: NetworkFact {
        required property shownUsage counter

        value: counter.bothWays
        valueFont { family: Theme.mono; pixelSize: Theme.callout }
    }

    title: L10n.tr("Datos usados")

    Usage {
        text: L10n.tr("Desde que abriste la app")
        counter: root.model.session
    }

    Usage {
        text: L10n.tr("Hoy")
        counter: root.model.today
    }

    Usage {
        text: L10n.tr("Este periodo")
        counter: root.model.cycle
    }

    Divider {}

    NetworkFact {
        text: L10n.tr("El periodo empieza el día")

        Stepper {
            value: root.model.resetDay
            from: 1
            to: 31
            onChosen: day => root.model.resetDay = day
        }
    }

    Picker {
        Layout.fillWidth: true
        title: L10n.tr("Avisarme al llegar a")
        options: [0, 5, 10, 25, 50, 100, 250, 500, 1000].map(value => ({ label: value > 0 ? value + " GB" : L10n.tr("Sin aviso"), value }))
        value: root.model.limitGB
        onChosen: limit => root.model.limitGB = limit
    }

    SymbolLabel {
        visible: root.model.overLimit
        symbol: "exclamationmark.triangle.fill"
        text: L10n.tr("Ya superaste tu límite de este periodo.")
        color: Theme.orange
    }

    Paragraph {
        text: L10n.tr("Cuenta el tráfico de Wi-Fi y cable mientras Zorvik está abierta.")
        secondary: true
        font.pixelSize: Theme.caption
    }
}
