#include "ZorvikCore/Maintenance/MaintenanceTask.h"

#include "ZorvikCore/Text/L10n.h"
#include "ZorvikCore/Text/RawValue.h"

namespace {

struct Description {
    const char *rawValue;
    L10n::Key title;
    L10n::Key explanation;
};

constexpr Description descriptions[] = {
    {"temporaryFiles", "Limpiar archivos temporales"_key, "Temporales sin cambios hace más de 3 días."_key},
    {"oldLogs", "Limpiar registros viejos"_key, "Registros e informes de fallos de más de 30 días."_key},
    {"unusedCaches", "Limpiar cachés sin usar"_key, "Solo cachés marcados como seguros y sin usar hace 30 días."_key},
    {"healthCheck", "Revisar la salud de la Mac"_key,
     "La IA revisa memoria y disco y te dice qué conviene hacer. No borra nada."_key},
};

} // namespace

QString MaintenanceTasks::rawValue(MaintenanceTask task)
{
    return descriptions[std::to_underlying(task)].rawValue;
}

std::optional<MaintenanceTask> MaintenanceTasks::fromRawValue(const QString &text)
{
    return caseNamed(text, allCases, rawValue);
}

QString MaintenanceTasks::title(MaintenanceTask task)
{
    return L10n::tr(descriptions[std::to_underlying(task)].title);
}

QString MaintenanceTasks::explanation(MaintenanceTask task)
{
    return L10n::tr(descriptions[std::to_underlying(task)].explanation);
}
