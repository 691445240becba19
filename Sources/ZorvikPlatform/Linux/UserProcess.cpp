#include "ZorvikPlatform/UserProcess.h"

#include "ZorvikPlatform/Linux/Processes.h"
#include "ZorvikPlatform/Linux/WindowSystem.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <set>

UserProcess::UserProcess(qint32 pid, QString name)
    : m_pid(pid)
    , m_name(std::move(name))
    , m_process(std::make_shared<Descriptor>(pid > 0 ? int(syscall(SYS_pidfd_open, pid, 0)) : -1))
{
}

std::optional<UserProcess> UserProcess::withPid(qint32 pid)
{
    // Held before it is read about: if it lives after, what was read was its own.
    UserProcess process(pid);
    const auto description = Processes::belongsToUser(pid) ? Processes::describe(pid) : std::nullopt;
    if (!description || process.isTerminated())
        return std::nullopt;
    process.m_name = description->name;
    return process;
}

std::vector<UserProcess> UserProcess::regular()
{
    const std::vector<WindowSystem::Window> windows = WindowSystem().windows();

    std::set<qint32> settled;
    for (const WindowSystem::Window &window : windows) {
        if (window.isPartOfDesktop)
            settled.insert(window.pid);
    }

    std::vector<UserProcess> processes;
    for (const WindowSystem::Window &window : windows) {
        if (!settled.insert(window.pid).second || !Processes::belongsToUser(window.pid))
            continue;
        if (const auto process = Processes::describe(window.pid)) {
            const QString name = window.application.isEmpty() ? process->name : window.application;
            processes.push_back(UserProcess(window.pid, name));
        }
    }
    return processes;
}

std::vector<UserProcess> UserProcess::startedFrom(const std::function<bool(const Path &)> &isWanted)
{
    std::vector<UserProcess> processes;
    for (const qint32 pid : Processes::all()) {
        const auto executable = Processes::belongsToUser(pid) ? Processes::executable(pid) : std::nullopt;
        if (!executable || !isWanted(*executable))
            continue;
        // Read again with the process in hand, since its number may have passed to another meanwhile.
        const UserProcess process(pid, displayName(*executable));
        if (process.executable() == executable)
            processes.push_back(process);
    }
    return processes;
}

quint32 UserProcess::userId()
{
    return getuid();
}

bool UserProcess::isHostService(const Path &executable)
{
    return isInside(executable, "/usr/lib/systemd") || isInside(executable, "/lib/systemd");
}

std::optional<Path> UserProcess::executable() const
{
    auto executable = Processes::executable(m_pid);
    return isTerminated() ? std::nullopt : executable;
}

bool UserProcess::isTerminated() const
{
    pollfd end{m_process->get(), POLLIN, 0};
    return !*m_process || poll(&end, 1, 0) > 0;
}

void UserProcess::quit(IfWindowless ifWindowless) const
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
        end(Ending::Asked);
}

bool UserProcess::end(Ending ending) const
{
    const int signal = ending == Ending::Forced ? SIGKILL : SIGTERM;
    return *m_process && syscall(SYS_pidfd_send_signal, m_process->get(), signal, nullptr, 0) == 0;
}
