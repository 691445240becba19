#include "Zorvik/Monitoring/StartupModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Cleaning/Trasher.h"
#include "ZorvikCore/Disk/FileSizer.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikPlatform/Places.h"

namespace {

ScanItem itemFor(const Path &plist)
{
    return {.url = plist, .size = FileSizer::size(plist), .category = "LaunchAgent"};
}

} // namespace

QString AgentRow::detail() const
{
    const QString start = L10n::tr(runsAtLogin ? "Arranca al iniciar sesión" : "Arranca cuando se necesita");
    return L10n::tr("%@ · %@", start, program);
}

StartupModel::StartupModel(QObject *parent, const Path &systemFolder)
    : QObject(parent)
    , m_scanner(Places::userHome(), systemFolder)
{
}

QmlTask StartupModel::load()
{
    const std::vector<StartupItem> items = co_await background(this, [scanner = m_scanner] { return scanner.scan(); });
    std::vector<AgentRow> own;
    std::vector<AgentRow> others;
    for (const StartupItem &item : items)
        (item.removable ? own : others).push_back({item});
    m_userAgents.setRows(std::move(own));
    m_machineAgents.setRows(std::move(others));
}

void StartupModel::askToRemove(const Location &file)
{
    const AgentRow *agent = m_userAgents.find(file.path);
    if (!agent)
        return;
    confirmation->ask(L10n::tr("¿Quitar %@?", agent->label),
                      L10n::tr("Dejará de arrancar la próxima vez que inicies sesión. La app a la que pertenece puede "
                               "volver a crearlo."),
                      shared({itemFor(agent->plist)}), [this](const SharedItems &items) { remove(items[0]->url); });
}

QCoro::Task<> StartupModel::remove(Path plist)
{
    const RemovalResult result = co_await background(this, [plist, roots = m_scanner.allowedRoots()] {
        return Trasher::standard().trash(std::array{itemFor(plist)}, roots);
    });
    assign(m_message, summary(result), this, &StartupModel::messageChanged);
    co_await load();
}
