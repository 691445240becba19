#pragma once

#include "ZorvikCore/Cleaning/PathGuard.h"
#include "ZorvikCore/Disk/Duplicates/DuplicateGroup.h"

#include <functional>
#include <stop_token>
#include <unordered_set>

/// Finds files with identical content, and says which of them may go. It only reads.
class DuplicateFinder {
public:
    using Progress = std::function<void(const QString &text)>;

    /// Ids of files.
    using Selection = std::unordered_set<std::string>;

    /// Projects need their copies of these, so they are not entered.
    static constexpr std::string_view skippedFolders[] = {"node_modules", "target", "__pycache__", "Pods", "vendor"};

    DuplicateFinder(qint64 minimumSize, PathGuard pathGuard);

    /// Narrows the files down by length, then by their ends, then by their whole content. The group that frees most
    /// comes first. `progress` is called on the calling thread. A search that is stopped finds nothing.
    [[nodiscard]] std::vector<DuplicateGroup> scan(std::span<const Path> folders, const Progress &progress,
                                                   const std::stop_token &stop = {}) const;

    /// Names that do not look like copies come first, then older files, then shorter paths.
    [[nodiscard]] static std::vector<DuplicateFile> originalFirst(std::vector<DuplicateFile> files);
    [[nodiscard]] static bool looksLikeCopy(const Path &url);

    /// The selected files that may go, judging by the disk as it is now. One file that is as the search saw it always
    /// stays, even if selected. So does every file that has changed, since it may be the only one of its content.
    [[nodiscard]] static std::vector<ScanItem> removal(const DuplicateGroup &group, const Selection &selected);

private:
    struct Candidate {
        DuplicateFile file;
        qint64 logicalSize = 0;
    };

    /// Each file once, under the name by which it was first met.
    [[nodiscard]] std::vector<Candidate> files(std::span<const Path> folders, const std::stop_token &stop) const;

    qint64 m_minimumSize;
    PathGuard m_pathGuard;
};
