import QtQuick
import Zorvik

Picker {
    title: L10n.tr("Idioma")
    hint: L10n.tr("Zorvik se reinicia para aplicar el cambio.")
    options: [
        { label: L10n.tr("El de la Mac"), value: AppLanguage.System },
        { label: "Español", value: AppLanguage.Es },
        { label: "English", value: AppLanguage.En }
    ]
    value: AppLanguage.current()
    onChosen: language => AppLanguage.apply(language)
}
