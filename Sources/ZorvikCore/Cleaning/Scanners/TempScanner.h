#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

/// Finds the user's entries of a temporary folder in which nothing has changed for a while.
class TempScanner {
public:
    TempScanner(Path root, std::chrono::seconds minimumAge);

    [[nodiscard]] std::vector<Path> allowedRoots() const { return {m_root}; }
    [[nodiscard]] std::vector<ScanItem> scan(Date now) const;

private:
    Path m_root;
    std::chrono::seconds m_minimumAge;
};
