#include "ZorvikCore/Disk/DiskScanner.h"

#include "ZorvikCore/Cleaning/ScanItem.h"
#include "ZorvikCore/Disk/Walker.h"

#include <atomic>

namespace {

/// What has been measured of one child so far. `isFolder` stays empty for what counts nowhere: a link, another volume,
/// or a child that has vanished.
struct Measure {
    std::atomic<qint64> size = 0;
    std::optional<bool> isFolder;
};

/// The child itself, or an entry somewhere below it.
Walker::Step take(Measure &child, const Walker::Entry &entry)
{
    if (entry.depth() > 1) {
        if (entry.type() == FileType::Regular && entry.status())
            child.size.fetch_add(entry.status()->allocatedSize, std::memory_order_relaxed);
        return Walker::Step::Continue;
    }
    const std::optional<FileStatus> &status = entry.status();
    if (!status || status->type == FileType::Link || status->isMountRoot)
        return Walker::Step::SkipContents;
    if (status->type != FileType::Folder)
        child.size = status->allocatedSize;
    child.isFolder = status->type == FileType::Folder && !entry.isPackage();
    return Walker::Step::Continue;
}

} // namespace

std::vector<DiskEntry> DiskScanner::contents(const Path &folder, size_t concurrency, const Progress &progress,
                                             const std::stop_token &stop)
{
    if (concurrency == 0)
        return {};
    const Walker::Options options{.staysOnVolume = true, .stop = stop};
    std::vector<Path> children = Walker::list(folder, options);
    std::vector<Measure> measures(children.size());

    // The children's walks share one set of threads, so that the largest is not left with few once the others are done.
    std::vector<size_t> finished;
    finished.reserve(children.size());
    Walker::walkEach(
        folder, children, concurrency, options,
        [&](const Walker::Entry &entry) { return take(measures[entry.branch()], entry); },
        [&](size_t child) {
            finished.push_back(child);
            progress(finished.size(), children.size());
        });

    std::vector<DiskEntry> entries;
    for (const size_t child : finished) {
        if (const Measure &measure = measures[child]; measure.isFolder)
            entries.push_back({std::move(children[child]), measure.size, *measure.isFolder});
    }
    return largestFirst(std::move(entries));
}
