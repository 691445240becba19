#include "ZorvikCore/Maintenance/MaintenanceAction.h"

#include "ZorvikCore/Network/NetworkTools.h"
#include "ZorvikCore/Tasks/Command.h"
#include "ZorvikCore/Text/L10n.h"

namespace {

bool resetThumbnails()
{
    const auto result = Command::run("/usr/bin/qlmanage", {"-r", "cache"}, std::chrono::minutes(1));
    return result && result->status == 0;
}

struct Tool {
    L10n::Key title;
    L10n::Key explanation;
    bool (*run)();
};

constexpr Tool tools[] = {
    {"Vaciar la caché de DNS"_key, "Ayuda cuando una página web no carga y en otros equipos sí."_key,
     NetworkTools::flushDNS},
    {"Regenerar miniaturas de Vista Rápida"_key, "Arregla vistas previas en blanco o desactualizadas en Finder."_key,
     resetThumbnails},
};

} // namespace

QString MaintenanceActions::title(MaintenanceAction action)
{
    return L10n::tr(tools[std::to_underlying(action)].title);
}

QString MaintenanceActions::explanation(MaintenanceAction action)
{
    return L10n::tr(tools[std::to_underlying(action)].explanation);
}

bool MaintenanceActions::run(MaintenanceAction action)
{
    return tools[std::to_underlying(action)].run();
}
