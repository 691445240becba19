#include "ZorvikCore/Monitoring/PerformanceMonitor.h"

#include "ZorvikCore/Disk/Walker.h"
#include "ZorvikCore/Tasks/Command.h"
#include "ZorvikCore/Text/Trim.h"
#include "ZorvikPlatform/Host.h"
#include "ZorvikPlatform/Places.h"

#include <cmath>

namespace {

/// Takes the next word, and the one space that ends it, off `line`.
QStringView takeField(QStringView &line)
{
    while (line.startsWith(u' '))
        line = line.sliced(1);
    const QStringView field = line.left(line.indexOf(u' '));
    line = line.mid(field.size() + 1);
    return field;
}

std::optional<ProcessUsage> parseRow(QStringView line)
{
    constexpr double beyondAnyMachine = 1e9;
    bool hasPid = false;
    bool hasCpu = false;
    bool hasSize = false;
    ProcessUsage row;
    row.pid = takeField(line).toInt(&hasPid);
    row.cpu = takeField(line).toString().replace(u',', u'.').toDouble(&hasCpu);
    const qint64 kilobytes = takeField(line).toLongLong(&hasSize);
    if (!hasPid || !hasCpu || !hasSize || line.isEmpty() || row.pid < 0 || !std::isfinite(row.cpu) || row.cpu < 0
        || row.cpu >= beyondAnyMachine || kilobytes < 0 || qMulOverflow(kilobytes, 1024LL, &row.memory))
        return std::nullopt;

    const QString command = trimmedSpaces(line);
    row.name = command.sliced(command.lastIndexOf(u'/') + 1);
    return row;
}

QStringList loginAgents(const Path &home)
{
    std::vector<Path> files = Walker::list(home / "Library/LaunchAgents");
    std::ranges::sort(files);
    QStringList names;
    for (const Path &file : files) {
        if (file.native().ends_with(".plist"))
            names << displayName(file);
    }
    return names;
}

} // namespace

SystemSnapshot PerformanceMonitor::snapshot()
{
    const Path home = Places::userHome();
    const Host::Capacity disk = Host::capacity(home).value_or(Host::Capacity());
    const Host::Memory memory = Host::memory().value_or(Host::Memory());
    return {
        .totalMemory = memory.total,
        .usedMemory = memory.used(),
        .totalDisk = disk.total,
        .freeDisk = disk.free,
        .uptime = Host::uptime(),
        .processes = parse(Command::output("/bin/ps", {"-Axo", "pid=,pcpu=,rss=,comm="})),
        .loginAgents = loginAgents(home),
    };
}

std::vector<ProcessUsage> PerformanceMonitor::parse(const QString &ps)
{
    std::vector<ProcessUsage> rows;
    for (const QStringView line : ps.tokenize(u'\n', Qt::SkipEmptyParts)) {
        if (auto row = parseRow(line))
            rows.push_back(std::move(*row));
    }
    return rows;
}
