#include "ZorvikCore/Monitoring/QuittableApps.h"

#include <QCoreApplication>

QuittableApps QuittableApps::read()
{
    QuittableApps apps;
    apps.m_applications = RunningApplication::regular();
    std::erase_if(apps.m_applications,
                  [](const RunningApplication &app) { return app.pid() == QCoreApplication::applicationPid(); });
    return apps;
}

std::optional<RunningApplication> QuittableApps::quittableApp(qint32 pid) const
{
    const auto app = std::ranges::find(m_applications, pid, &RunningApplication::pid);
    return app == m_applications.end() ? std::nullopt : std::optional(*app);
}

std::set<qint32> QuittableApps::pids() const
{
    std::set<qint32> pids;
    for (const RunningApplication &app : m_applications)
        pids.insert(app.pid());
    return pids;
}
