#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

/// Finds the application caches of one account. It only reports: removal goes through Trasher.
class CacheScanner {
public:
    explicit CacheScanner(const Path &home);

    [[nodiscard]] std::vector<Path> allowedRoots() const { return {m_caches}; }
    [[nodiscard]] std::vector<ScanItem> scan(Date now) const;

private:
    Path m_caches;
};
