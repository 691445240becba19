#include "ZorvikPlatform/Linux/Tools/ProcessStatus.h"

#include "ZorvikPlatform/Linux/Processes.h"

#include <map>
#include <thread>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

/// A running thread's time is brought up to date every 4 ms or so, which is one point of this.
constexpr auto watchingTime = 400ms;

struct Reading {
    std::chrono::nanoseconds used;
    Clock::time_point moment;
};

std::map<qint32, Reading> readAll()
{
    std::map<qint32, Reading> readings;
    for (const qint32 pid : Processes::all()) {
        if (const auto used = Processes::processorTime(pid))
            readings.emplace(pid, Reading{*used, Clock::now()});
    }
    return readings;
}

/// A name must neither start a row of its own nor pass for a path.
QByteArray asCommand(QString name)
{
    for (QChar &character : name) {
        if (character == u'/')
            character = u':';
        else if (character.category() == QChar::Other_Control)
            character = u'?';
    }
    return name.isEmpty() ? "?" : name.toUtf8();
}

} // namespace

std::optional<ToolResult> Tools::ps(const ToolCall &call)
{
    if (call.arguments != std::vector<std::string>{"-Axo", "pid=,pcpu=,rss=,comm="})
        return ToolResult{.status = 1};

    const Reading unborn{0ns, Clock::now()};
    const std::map<qint32, Reading> earlier = readAll();
    std::this_thread::sleep_for(watchingTime);

    QByteArray table;
    for (const auto &[pid, now] : readAll()) {
        const auto process = Processes::describe(pid);
        if (!process)
            continue;
        const Reading &before = earlier.contains(pid) ? earlier.at(pid) : unborn;
        const double percent = std::max(100.0 * (now.used - before.used) / (now.moment - before.moment), 0.0);
        table += QByteArray::number(pid) + ' ' + QByteArray::number(percent, 'f', 1) + ' '
            + QByteArray::number(process->residentBytes / 1024) + ' ' + asCommand(process->name) + '\n';
    }
    return ToolResult{.output = table};
}
