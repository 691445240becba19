#include "ZorvikCore/Disk/FileSizer.h"

#include <atomic>

namespace {

struct Measure {
    qint64 bytes = 0;
    bool isComplete = true;
};

Measure measure(const Path &url, const Walker::Options &options)
{
    const auto status = FileSystem::status(url);
    if (!status)
        return {.isComplete = false};
    if (status->type == FileType::Link)
        return {};
    if (status->type != FileType::Folder)
        return {.bytes = status->allocatedSize};

    std::atomic<qint64> total = 0;
    const Walker::Outcome outcome = Walker::walkInParallel(url, options, [&total](const Walker::Entry &entry) {
        if (entry.type() == FileType::Regular && entry.status())
            total.fetch_add(entry.status()->allocatedSize, std::memory_order_relaxed);
        return Walker::Step::Continue;
    });
    return {.bytes = total, .isComplete = outcome == Walker::Outcome::Complete};
}

} // namespace

qint64 FileSizer::size(const Path &url, const Walker::Options &options)
{
    return measure(url, options).bytes;
}

std::optional<qint64> FileSizer::wholeSize(const Path &url, const Walker::Options &options)
{
    const Measure measured = measure(url, options);
    return measured.isComplete ? std::optional(measured.bytes) : std::nullopt;
}
