#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

/// Finds the large files in the user's personal folders.
class LargeFileScanner {
public:
    static constexpr std::array folderNames{"Downloads", "Documents", "Desktop", "Movies", "Music"};

    explicit LargeFileScanner(const Path &home);

    /// In the order of folderNames.
    [[nodiscard]] std::vector<Path> allowedRoots() const { return m_folders; }
    [[nodiscard]] std::vector<ScanItem> scan(qint64 minimumSize) const;

private:
    std::vector<Path> m_folders;
};
