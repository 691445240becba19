import QtQuick
import Zorvik

FormSection {
    property alias advice: body.advice
    property alias isPlain: body.isPlain

    title: L10n.tr("Recomendaciones")

    AdviceText {
        id: body
    }

    Caption {
        text: L10n.tr("La IA puede equivocarse. Revisa antes de actuar.")
    }
}
