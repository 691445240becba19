#include "ZorvikPlatform/Linux/Processes.h"

#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Linux/KernelFiles.h"

#include <unistd.h>

#include <ctime>

namespace {

Path folderOf(qint32 pid)
{
    return "/proc/" + std::to_string(pid);
}

/// The kernel keeps 15 bytes of a name. The rest is in the command: in its first word, or in a later one for a script.
QByteArray completed(const QByteArray &name, qint32 pid)
{
    if (name.size() != 15)
        return name;
    const QByteArrayList words = KernelFiles::text(folderOf(pid) / "cmdline").value_or("").split('\0');
    for (const QByteArray &word : words) {
        if (const QByteArray file = word.sliced(word.lastIndexOf('/') + 1); file.startsWith(name))
            return file;
    }
    const auto executable = QByteArray::fromStdString(resolved(folderOf(pid) / "exe").filename());
    return executable.startsWith(name) ? executable : name;
}

} // namespace

std::vector<qint32> Processes::all()
{
    std::vector<qint32> pids;
    for (const Path &entry : KernelFiles::entries("/proc")) {
        if (const qint32 pid = QByteArrayView(entry.filename().native()).toInt())
            pids.push_back(pid);
    }
    std::ranges::sort(pids);
    return pids;
}

std::optional<Processes::Description> Processes::describe(qint32 pid)
{
    // "pid (name) state …", where the name may hold spaces and brackets of its own.
    const QByteArray line = KernelFiles::text(folderOf(pid) / "stat").value_or("");
    const qsizetype nameStart = line.indexOf('(') + 1;
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < nameStart)
        return std::nullopt;

    constexpr int residentPagesColumn = 22;
    return Description{
        .name = QString::fromUtf8(completed(line.sliced(nameStart, nameEnd - nameStart), pid)),
        .residentBytes = line.sliced(nameEnd).split(' ').value(residentPagesColumn).toLongLong() * getpagesize(),
    };
}

std::optional<Path> Processes::executable(qint32 pid)
{
    std::error_code error;
    const Path path = std::filesystem::read_symlink(folderOf(pid) / "exe", error);
    return error ? std::nullopt : std::optional(path);
}

std::optional<std::chrono::nanoseconds> Processes::processorTime(qint32 pid)
{
    // The table itself counts in hundredths of a second, too coarse for a short look.
    clockid_t clock = 0;
    timespec time{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0)
        return std::nullopt;
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

bool Processes::belongsToUser(qint32 pid)
{
    const auto status = FileSystem::status(folderOf(pid));
    return status && status->isOwnedByUser;
}
