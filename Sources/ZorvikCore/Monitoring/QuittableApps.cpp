#include "ZorvikCore/Monitoring/QuittableApps.h"

#include <QCoreApplication>

QuittableApps QuittableApps::read()
{
    QuittableApps apps;
    apps.m_applications = UserProcess::regular();
    std::erase_if(apps.m_applications,
                  [](const UserProcess &app) { return app.pid() == QCoreApplication::applicationPid(); });
    return apps;
}

std::optional<UserProcess> QuittableApps::quittableApp(qint32 pid) const
{
    const auto app = std::ranges::find(m_applications, pid, &UserProcess::pid);
    return app == m_applications.end() ? std::nullopt : std::optional(*app);
}

std::set<qint32> QuittableApps::pids() const
{
    std::set<qint32> pids;
    for (const UserProcess &app : m_applications)
        pids.insert(app.pid());
    return pids;
}
