#include "ZorvikCore/Cleaning/Safety.h"

#include "ZorvikCore/Cleaning/FileKind.h"
#include "ZorvikCore/Text/RawValue.h"

L10n::Key rawValue(Safety safety)
{
    static constexpr L10n::Key labels[] = {"Recomendado"_key, "Revísalo antes"_key, "No recomendado"_key};
    return labels[std::to_underlying(safety)];
}

std::optional<Safety> safetyNamed(const QString &text)
{
    return caseNamed(text, std::to_array(allSafeties), +[](Safety safety) { return rawValue(safety).toString(); });
}

Advice Advice::forUserFile(const Path &url, std::optional<Date> lastUsed, Date now)
{
    if (!lastUsed)
        return {Safety::Review, L10n::tr("No sabemos cuándo lo usaste")};
    if (now - *lastUsed < std::chrono::days(30))
        return {Safety::Keep, L10n::tr("Lo usaste en los últimos 30 días")};
    if (fileKind(url) == FileKind::Installers)
        return {Safety::Safe, L10n::tr("Instalador sin usar; se puede volver a descargar")};
    return {Safety::Review, L10n::tr("Es un archivo tuyo: bórralo solo si ya no lo quieres")};
}
