#include "ZorvikCore/Assistant/AIAdvisor.h"

#include "ZorvikCore/Text/L10n.h"

namespace {

L10n::Key describe(LanguageModel::Unavailability reason)
{
    using enum LanguageModel::Unavailability;
    switch (reason) {
    case OlderSystem:
        return "La IA requiere macOS 26 o posterior."_key;
    case DeviceNotEligible:
        return "Esta Mac no es compatible con Apple Intelligence."_key;
    case SwitchedOff:
        return "Activa Apple Intelligence en Ajustes del Sistema para usar la IA."_key;
    case NotReady:
        return "El modelo de IA todavía se está descargando. Inténtalo más tarde."_key;
    case Other:
        break;
    }
    return "La IA no está disponible en este momento."_key;
}

/// Translated, so that the answer comes in the language of the interface.
constexpr L10n::Key instructions =
    "Reescribe estas acciones en español como una lista numerada, de la más a la menos importante, con una frase corta "
    "sobre por qué ayuda cada una. No añadas acciones ni cambies ningún nombre o número."_key;

} // namespace

std::optional<QString> AIAdvisor::unavailableReason(const LanguageModel &model)
{
    return model.unavailability().transform([](auto reason) { return L10n::tr(describe(reason)); });
}

std::expected<QString, QString> AIAdvisor::advice(const QStringList &actions, const LanguageModel &model)
{
    if (actions.isEmpty())
        return L10n::tr("Tu Mac está en buen estado. No necesitas hacer nada ahora.");
    if (const auto reason = unavailableReason(model))
        return std::unexpected(*reason);
    return model.respond(L10n::tr(instructions), actions.join(u'\n'));
}
