#include "ZorvikCore/Monitoring/StartupScanner.h"

#include "ZorvikCore/Disk/Walker.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/PropertyList.h"

using PropertyList::as;

namespace {

/// The numbers 0 and 1 count too.
std::optional<bool> asBoolean(const QVariant &value)
{
    const bool isNumber = as<qint64>(value) || as<double>(value);
    if (isNumber && (value.toDouble() == 0 || value.toDouble() == 1))
        return value.toDouble() == 1;
    return as<bool>(value);
}

QString programOf(const QVariantMap &agent)
{
    if (const auto program = as<QString>(agent.value("Program")))
        return *program;
    const auto arguments = PropertyList::asListOf<QString>(agent.value("ProgramArguments"));
    return arguments && !arguments->isEmpty() ? arguments->first() : L10n::tr("Desconocido");
}

bool runsAtLogin(const QVariantMap &agent)
{
    const bool isKeptAlive = asBoolean(agent.value("KeepAlive")).value_or(agent.contains("KeepAlive"));
    return isKeptAlive || asBoolean(agent.value("RunAtLoad")).value_or(false);
}

std::vector<StartupItem> agentsIn(const Path &folder, bool removable)
{
    std::vector<StartupItem> items;
    for (const Path &file : Walker::list(folder)) {
        if (const auto agent = file.extension() == ".plist" ? PropertyList::read(file) : std::nullopt) {
            items.push_back({
                .plist = file,
                .label = as<QString>(agent->value("Label")).value_or(displayPath(file.stem())),
                .program = programOf(*agent),
                .runsAtLogin = runsAtLogin(*agent),
                .removable = removable,
            });
        }
    }
    std::ranges::stable_sort(items, {}, [](const StartupItem &item) {
        return item.label.normalized(QString::NormalizationForm_C).toStdU32String();
    });
    return items;
}

} // namespace

StartupScanner::StartupScanner(const Path &home, Path systemFolder)
    : m_userFolder(home / "Library/LaunchAgents")
    , m_systemFolder(std::move(systemFolder))
{
}

std::vector<StartupItem> StartupScanner::scan() const
{
    std::vector<StartupItem> items = agentsIn(m_userFolder, true);
    std::ranges::move(agentsIn(m_systemFolder, false), std::back_inserter(items));
    return items;
}
