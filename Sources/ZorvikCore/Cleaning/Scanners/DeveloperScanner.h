#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

/// Finds what developer tools leave behind: build products, idle simulators and the caches of package managers.
class DeveloperScanner {
public:
    explicit DeveloperScanner(const Path &home);

    [[nodiscard]] std::vector<Path> allowedRoots() const { return {m_derivedData, m_devices, m_npm, m_caches}; }
    [[nodiscard]] std::vector<ScanItem> scan(Date now) const;

private:
    Path m_derivedData;
    Path m_devices;
    Path m_npm;
    Path m_caches;
};
