#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

/// What became of the items of one removal. Each is in exactly one of the two lists, in the order it was given.
struct RemovalResult {
    struct Failure {
        ScanItem item;
        QString reason;
    };

    std::vector<ScanItem> removed;
    std::vector<Failure> failed;

    [[nodiscard]] qint64 freedBytes() const { return totalSize(removed); }
};

/// The result in one line, for a screen's message. Of the failures only the first is named.
[[nodiscard]] QString summary(const RemovalResult &result);
