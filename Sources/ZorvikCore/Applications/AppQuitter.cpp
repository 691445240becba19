#include "ZorvikCore/Applications/AppQuitter.h"

#include "ZorvikCore/Applications/AppBundle.h"
#include "ZorvikPlatform/Shutdown.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <thread>

namespace {

constexpr std::chrono::milliseconds pollInterval(250);

bool liesInBundleWith(const QString &identifier, const Path &executable)
{
    for (Path folder = executable.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        if (AppBundle::isNamedAsOne(folder) && AppBundle(folder).identifier() == identifier)
            return true;
    }
    return false;
}

} // namespace

std::vector<UserProcess> AppQuitter::running(const InstalledApp &app)
{
    auto instances = UserProcess::startedFrom([&app, bundle = resolved(app.url)](const Path &executable) {
        return isInside(executable, bundle) || (!app.bundleID.isEmpty() && liesInBundleWith(app.bundleID, executable));
    });
    std::erase_if(instances,
                  [](const UserProcess &instance) { return instance.pid() == QCoreApplication::applicationPid(); });
    return instances;
}

bool AppQuitter::quit(const InstalledApp &app, bool force, std::chrono::milliseconds timeout)
{
    const std::vector<UserProcess> instances = running(app);
    for (const UserProcess &instance : instances) {
        if (force)
            instance.end(UserProcess::Ending::Forced);
        else
            instance.quit(UserProcess::IfWindowless::Signal);
    }

    const QDeadlineTimer deadline(timeout);
    while (!std::ranges::all_of(instances, &UserProcess::isTerminated)) {
        if (deadline.hasExpired() || Shutdown::token().stop_requested())
            return false;
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}
