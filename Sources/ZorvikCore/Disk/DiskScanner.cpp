#include "ZorvikCore/Disk/DiskScanner.h"

#include "ZorvikCore/Cleaning/ScanItem.h"
#include "ZorvikCore/Disk/Walker.h"

#include <atomic>

namespace {

/// What has been measured of one child so far. Links and other volumes count nowhere, so they are never an entry.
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
    const std::vector<Path> children = Walker::list(folder, options);
    std::vector<Measure> measures(children.size());

    // The children's walks share one set of threads, so that the largest is not left with few once the others are done.
    std::vector<DiskEntry> entries;
    size_t finished = 0;
    Walker::walkEach(
        folder, children, concurrency, options,
        [&](const Walker::Entry &entry) { return take(measures[entry.branch()], entry); },
        [&](size_t child) {
            if (const Measure &measure = measures[child]; measure.isFolder)
                entries.push_back({children[child], measure.size, *measure.isFolder});
            progress(++finished, children.size());
        });
    return largestFirst(std::move(entries));
}
