#include "ZorvikPlatform/Host.h"

#include "ZorvikPlatform/Linux/KernelFiles.h"

#include <QSysInfo>

#include <sys/statvfs.h>
#include <unistd.h>

#include <ctime>

namespace {

/// The rest of the first line that begins with `label`, with single spaces.
std::optional<QByteArray> lineAfter(const QByteArray &text, QByteArrayView label)
{
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype lineFeed = text.indexOf('\n', start);
        const qsizetype end = lineFeed < 0 ? text.size() : lineFeed;
        if (const QByteArrayView line(text.data() + start, end - start); line.startsWith(label))
            return line.sliced(label.size()).toByteArray().simplified();
        start = end + 1;
    }
    return std::nullopt;
}

QByteArrayList wordsAfter(const QByteArray &text, QByteArrayView label)
{
    const auto line = lineAfter(text, label);
    return line ? line->split(' ') : QByteArrayList();
}

/// What the compressed swap devices take of the memory itself.
qint64 zramBytes(const Path &root)
{
    qint64 bytes = 0;
    for (const Path &device : KernelFiles::entries(root / "sys/block")) {
        if (device.filename().native().starts_with("zram"))
            bytes += wordsAfter(KernelFiles::text(device / "mm_stat").value_or(""), "").value(2).toLongLong();
    }
    return bytes;
}

} // namespace

std::optional<Host::ProcessorTicks> Host::processorTicks(const Path &root)
{
    enum Column { User, Nice, System, Idle, Waiting, Interrupts, SoftInterrupts, Stolen };

    const QByteArrayList columns = wordsAfter(KernelFiles::text(root / "proc/stat").value_or(""), "cpu ");
    if (columns.size() <= Idle)
        return std::nullopt;
    const auto ticks = [&](auto... column) { return (columns.value(column).toDouble() + ...); };
    const double user = ticks(User, Nice);
    const double system = ticks(System, Interrupts, SoftInterrupts);
    return ProcessorTicks{user, system, user + system + ticks(Idle, Waiting, Stolen)};
}

std::optional<Host::Memory> Host::memory(const Path &root)
{
    const QByteArray table = KernelFiles::text(root / "proc/meminfo").value_or("");
    if (!lineAfter(table, "MemTotal:") || !lineAfter(table, "MemAvailable:"))
        return std::nullopt;
    const auto bytes = [&](auto... label) { return (wordsAfter(table, label).value(0).toLongLong() + ...) * 1024; };

    // The kernel's own "Active" holds the file cache, so here it is whatever the other two leave of the used memory.
    const qint64 used = std::max(bytes("MemTotal:") - bytes("MemAvailable:"), 0LL);
    const qint64 compressed = std::min(bytes("Zswap:") + zramBytes(root), used);
    const qint64 wired =
        std::min(bytes("Unevictable:", "SUnreclaim:", "KernelStack:", "PageTables:", "Hugetlb:"), used - compressed);
    return Memory{
        .active = used - compressed - wired,
        .wired = wired,
        .compressed = compressed,
        .swap = bytes("SwapTotal:") - bytes("SwapFree:"),
        .total = bytes("MemTotal:"),
    };
}

std::optional<int> Host::memoryPressureLevel(const Path &root)
{
    const auto report = KernelFiles::text(root / "proc/pressure/memory");
    if (!report)
        return std::nullopt;

    // The per cent of the last ten seconds in which some programs, or all of them, stood waiting for memory.
    const auto stalled = [&](QByteArrayView label) { return wordsAfter(*report, label).value(0).toDouble(); };
    if (stalled("full avg10=") >= 30)
        return 4;
    return stalled("some avg10=") >= 10 ? 2 : 1;
}

std::optional<Host::Capacity> Host::capacity(const Path &path)
{
    struct statvfs volume;
    if (statvfs(path.c_str(), &volume) != 0)
        return std::nullopt;
    const auto used = qint64(volume.f_blocks - volume.f_bfree) * qint64(volume.f_frsize);
    const auto free = qint64(volume.f_bavail) * qint64(volume.f_frsize);
    return Capacity{.total = used + free, .free = free};
}

QString Host::processorName(const Path &root)
{
    const QByteArray table = KernelFiles::text(root / "proc/cpuinfo").value_or("");
    for (const char *label : {"model name\t", "Model\t", "Hardware\t"}) {
        if (const auto line = lineAfter(table, label))
            return QString::fromUtf8(line->mid(1).trimmed());
    }
    return {};
}

int Host::processorCount()
{
    return int(sysconf(_SC_NPROCESSORS_ONLN));
}

QString Host::systemVersion()
{
    return QSysInfo::prettyProductName();
}

std::chrono::duration<double> Host::uptime()
{
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}
