#include "ZorvikCore/Disk/DiskScanner.h"

#include "ZorvikCore/Cleaning/ScanItem.h"
#include "ZorvikCore/Disk/FileSizer.h"
#include "ZorvikCore/Tasks/ParallelLoop.h"

namespace {

std::optional<DiskEntry> entry(Path child, const Walker::Options &options)
{
    const auto status = FileSystem::status(child);
    if (!status || status->type == FileType::Link || status->isMountRoot)
        return std::nullopt;
    if (status->type != FileType::Folder)
        return DiskEntry{std::move(child), status->allocatedSize, false};
    return DiskEntry{child, FileSizer::size(child, options), !FileSystem::isPackageName(child.filename().native())};
}

} // namespace

std::vector<DiskEntry> DiskScanner::contents(const Path &folder, size_t concurrency, const Progress &progress,
                                             const std::stop_token &stop)
{
    if (concurrency == 0)
        return {};
    const Walker::Options options{.staysOnVolume = true, .stop = stop};
    std::vector<Path> children = Walker::list(folder, options);

    std::mutex lock;
    std::vector<DiskEntry> entries;
    size_t finished = 0;
    ParallelLoop(children.size(), concurrency, [&](size_t index) {
        if (stop.stop_requested())
            return;
        std::optional<DiskEntry> measured = entry(std::move(children[index]), options);
        const std::scoped_lock guard(lock);
        if (measured)
            entries.push_back(std::move(*measured));
        progress(++finished, children.size());
    }).waitForAll();
    return largestFirst(std::move(entries));
}
