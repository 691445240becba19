#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

/// Finds the old log files and crash reports of one account.
class LogScanner {
public:
    explicit LogScanner(const Path &home);

    [[nodiscard]] std::vector<Path> allowedRoots() const { return {m_logs}; }
    [[nodiscard]] std::vector<ScanItem> scan(qint64 olderThanDays, Date now) const;

private:
    Path m_logs;
};
