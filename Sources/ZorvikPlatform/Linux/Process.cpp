#include "ZorvikPlatform/Linux/Process.h"

#include "ZorvikPlatform/Descriptor.h"
#include "ZorvikPlatform/Shutdown.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>

using namespace std::chrono_literals;

namespace {

/// How long a tool has to act on a signal.
constexpr auto grace = 500ms;

std::optional<pid_t> spawn(const ToolCall &call, Process::Options options, const Descriptor &output)
{
    std::vector<const char *> arguments{call.path.c_str()};
    for (const std::string &argument : call.arguments)
        arguments.push_back(argument.c_str());
    arguments.push_back(nullptr);

    std::vector<const char *> environment;
    if (options.usesCLocale)
        environment.push_back("LC_ALL=C");
    for (char **variable = environ; *variable; ++variable) {
        if (!options.usesCLocale || !std::string_view(*variable).starts_with("LC_ALL="))
            environment.push_back(*variable);
    }
    environment.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attributes);
    const auto release = qScopeGuard([&] {
        posix_spawn_file_actions_destroy(&files);
        posix_spawnattr_destroy(&attributes);
    });

    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, output.get(), STDOUT_FILENO);
    if (options.keepsErrors)
        posix_spawn_file_actions_adddup2(&files, output.get(), STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    // A process group of its own, and none of the signals that this program blocks or ignores.
    sigset_t signalSet;
    sigemptyset(&signalSet);
    posix_spawnattr_setsigmask(&attributes, &signalSet);
    sigfillset(&signalSet);
    posix_spawnattr_setsigdefault(&attributes, &signalSet);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    if (posix_spawn(&pid, call.path.c_str(), &files, &attributes, const_cast<char **>(arguments.data()),
                    const_cast<char **>(environment.data()))
        != 0)
        return std::nullopt;
    return pid;
}

/// A running tool. It is reaped last of all, so until then its number cannot come to mean another process.
class Child {
public:
    Child(pid_t pid, Descriptor pipe)
        : m_pid(pid)
        , m_pipe(std::move(pipe))
        , m_exit(int(syscall(SYS_pidfd_open, pid, 0)))
    {
    }

    /// Gathers output until the tool has ended and its pipe is closed. False when the wait is cut short.
    bool finishes(QDeadlineTimer deadline, int interruption = -1)
    {
        while (m_pipe || m_exit) {
            std::array<pollfd, 3> watched{
                {{m_pipe.get(), POLLIN, 0}, {m_exit.get(), POLLIN, 0}, {interruption, POLLIN, 0}}};
            poll(watched.data(), watched.size(), int(std::min<qint64>(deadline.remainingTime(), INT_MAX)));
            if (watched[0].revents)
                readSome();
            if (watched[1].revents)
                m_exit = Descriptor();
            if (watched[2].revents || deadline.hasExpired())
                break;
        }
        return !m_pipe && !m_exit;
    }

    void signal(int number) const { kill(-m_pid, number); }

    ToolResult reap() &&
    {
        // Still there after SIGKILL means stuck in the kernel, and waiting would hang the caller too.
        siginfo_t end{};
        TEMP_FAILURE_RETRY(waitid(P_PID, id_t(m_pid), &end, WEXITED | (m_exit ? WNOHANG : 0)));
        return {std::move(m_output), end.si_pid == m_pid ? end.si_status : SIGKILL};
    }

private:
    void readSome()
    {
        std::array<char, 16384> buffer;
        const ssize_t count = TEMP_FAILURE_RETRY(read(m_pipe.get(), buffer.data(), buffer.size()));
        if (count > 0)
            m_output.append(buffer.data(), count);
        else
            m_pipe = Descriptor();
    }

    pid_t m_pid;
    Descriptor m_pipe;
    Descriptor m_exit;
    QByteArray m_output;
};

std::optional<Child> start(const ToolCall &call, Process::Options options)
{
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        return std::nullopt;
    Descriptor readEnd(ends[0]);
    const Descriptor writeEnd(ends[1]);
    const auto pid = spawn(call, options, writeEnd);
    return pid ? std::optional(Child(*pid, std::move(readEnd))) : std::nullopt;
}

} // namespace

std::optional<ToolResult> Process::run(const ToolCall &call, Options options)
{
    auto child = start(call, options);
    if (!child)
        return std::nullopt;

    const Descriptor interruption(eventfd(0, EFD_CLOEXEC));
    const auto interrupt = [&interruption] { eventfd_write(interruption.get(), 1); };
    const std::stop_callback onStop(call.stop, interrupt);
    const std::stop_callback onShutdown(Shutdown::token(), interrupt);

    const auto deadline = call.timeout ? QDeadlineTimer(*call.timeout) : QDeadlineTimer(QDeadlineTimer::Forever);
    if (!child->finishes(deadline, interruption.get())) {
        for (const int number : {SIGTERM, SIGKILL}) {
            child->signal(number);
            if (child->finishes(QDeadlineTimer(grace)))
                break;
        }
    }
    return std::move(*child).reap();
}
