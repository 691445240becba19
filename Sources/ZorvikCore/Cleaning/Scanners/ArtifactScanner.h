#pragma once

#include "ZorvikCore/Cleaning/PathGuard.h"

#include <stop_token>

/// Finds the folders inside a developer's projects that tools can make again. Removal is confined to the same roots.
class ArtifactScanner {
public:
    ArtifactScanner(std::vector<Path> roots, PathGuard pathGuard);

    [[nodiscard]] std::vector<ScanItem> scan(Date now, std::stop_token stop = {}) const;

private:
    [[nodiscard]] std::vector<Path> buildFoldersIn(const Path &root, std::stop_token stop) const;

    std::vector<Path> m_roots;
    PathGuard m_pathGuard;
};
