#pragma once

#include "ZorvikPlatform/Path.h"

#include <functional>
#include <stop_token>
#include <vector>

/// One measured child of a folder. Its location is its identity.
struct DiskEntry {
    Path url;
    qint64 size = 0;       ///< Allocated bytes, of everything inside it too.
    bool isFolder = false; ///< A package is not: the map does not open it.

    [[nodiscard]] const Path &id() const { return url; }
    [[nodiscard]] QString name() const { return displayName(url); }

    bool operator==(const DiskEntry &) const = default;
};

namespace DiskScanner {

/// Called from any thread, one call at a time.
using Progress = std::function<void(size_t finished, size_t listed)>;

/// The children of `folder`, largest first, of which at most `concurrency` are measured at once. Links and other
/// volumes count nowhere, and a folder that cannot be listed is empty. After a stop the result is only partial.
[[nodiscard]] std::vector<DiskEntry> contents(const Path &folder, size_t concurrency, const Progress &progress,
                                              const std::stop_token &stop = {});

} // namespace DiskScanner
