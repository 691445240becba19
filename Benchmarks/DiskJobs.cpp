#include "Job.h"

#include "ZorvikCore/Disk/DiskScanner.h"
#include "ZorvikCore/Disk/Duplicates/DuplicateFinder.h"
#include "ZorvikPlatform/Places.h"

namespace {

const Job diskMap("diskmap", "DIR", [](const char *folder) {
    const Stopwatch watch;
    const std::vector<DiskEntry> entries = DiskScanner::contents(folder, 8, [](size_t, size_t) {});
    return QJsonObject{
        {"seconds", watch.seconds()}, {"entries", qint64(entries.size())}, {"bytes", totalSize(entries)}};
});

const Job duplicates("duplicates", "DIR", [](const char *folder) {
    const Stopwatch watch;
    const DuplicateFinder finder(4096, PathGuard(Places::userHome()));
    const auto groups = finder.scan(std::array{std::filesystem::absolute(folder)}, [](const QString &) {});
    const double seconds = watch.seconds();

    qint64 files = 0;
    qint64 recoverable = 0;
    for (const DuplicateGroup &group : groups) {
        files += std::ssize(group.files);
        recoverable += group.recoverableBytes();
    }
    return QJsonObject{
        {"seconds", seconds}, {"groups", qint64(groups.size())}, {"files", files}, {"recoverable", recoverable}};
});

} // namespace
