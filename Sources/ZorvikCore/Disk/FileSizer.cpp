#include "ZorvikCore/Disk/FileSizer.h"

#include <atomic>

qint64 FileSizer::size(const Path &url, const Walker::Options &options)
{
    const auto status = FileSystem::status(url);
    if (!status || status->type == FileType::Link)
        return 0;
    if (status->type != FileType::Folder)
        return status->allocatedSize;

    std::atomic<qint64> total = 0;
    Walker::walkInParallel(url, options, [&total](const Walker::Entry &entry) {
        if (entry.type() == FileType::Regular && entry.status())
            total.fetch_add(entry.status()->allocatedSize, std::memory_order_relaxed);
        return Walker::Step::Continue;
    });
    return total;
}
