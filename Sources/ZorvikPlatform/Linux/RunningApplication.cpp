#include "ZorvikPlatform/RunningApplication.h"

#include "ZorvikPlatform/Linux/Processes.h"
#include "ZorvikPlatform/Linux/WindowSystem.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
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

std::vector<RunningApplication> RunningApplication::startedFrom(const std::function<bool(const Path &)> &isWanted)
{
    std::vector<RunningApplication> applications;
    for (const qint32 pid : Processes::all()) {
        const auto executable = Processes::belongsToUser(pid) ? Processes::executable(pid) : std::nullopt;
        if (!executable || !isWanted(*executable))
            continue;
        // Read again with the process in hand, since its number may have passed to another meanwhile.
        const RunningApplication application(pid, displayName(*executable));
        if (Processes::executable(pid) == executable && !application.isTerminated())
            applications.push_back(application);
    }
    return applications;
}

bool RunningApplication::isTerminated() const
{
    pollfd end{m_process->get(), POLLIN, 0};
    return !*m_process || poll(&end, 1, 0) > 0;
}

void RunningApplication::terminate(IfWindowless ifWindowless) const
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
    if (ifWindowless == IfWindowless::Signal && std::ranges::count(windows, m_pid, &WindowSystem::Window::pid) == 0)
        send(SIGTERM);
}

void RunningApplication::forceTerminate() const
{
    send(SIGKILL);
}

void RunningApplication::send(int signal) const
{
    syscall(SYS_pidfd_send_signal, m_process->get(), signal, nullptr, 0);
}
