#include "ZorvikPlatform/RunningApplication.h"

#include "ZorvikPlatform/Linux/Processes.h"
#include "ZorvikPlatform/Linux/WindowSystem.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <set>

RunningApplication::RunningApplication(qint32 pid, QString name)
    : m_pid(pid)
    , m_name(std::move(name))
    , m_process(std::make_shared<Descriptor>(int(syscall(SYS_pidfd_open, pid, 0))))
{
}

std::vector<RunningApplication> RunningApplication::regular()
{
    const std::vector<WindowSystem::Window> windows = WindowSystem().windows();

    std::set<qint32> settled;
    for (const WindowSystem::Window &window : windows) {
        if (window.isPartOfDesktop)
            settled.insert(window.pid);
    }

    std::vector<RunningApplication> applications;
    for (const WindowSystem::Window &window : windows) {
        if (!settled.insert(window.pid).second || !Processes::belongsToUser(window.pid))
            continue;
        if (const auto process = Processes::describe(window.pid)) {
            const QString name = window.application.isEmpty() ? process->name : window.application;
            applications.push_back(RunningApplication(window.pid, name));
        }
    }
    return applications;
}

bool RunningApplication::isTerminated() const
{
    pollfd end{m_process->get(), POLLIN, 0};
    return !*m_process || poll(&end, 1, 0) > 0;
}

void RunningApplication::terminate() const
{
    const WindowSystem system;
    const std::vector<WindowSystem::Window> windows = system.windows();

    // Asked after the listing: if the process lives now, its number meant nobody else then.
    if (isTerminated())
        return;
    for (const WindowSystem::Window &window : windows) {
        if (window.pid == m_pid)
            system.close(window);
    }
}
