#pragma once

#include "ZorvikCore/Cleaning/RemovalResult.h"
#include "ZorvikPlatform/Automation.h"

#include <span>

/// Moves an application's files to the Trash, and asks the Finder for those that a plain move could not take.
class AppRemover {
public:
    /// Without a `finder` nothing is retried.
    explicit AppRemover(std::vector<Path> allowedRoots, Automation::Runner finder = hostFinder());

    /// The bundle goes first if it is among the items. When it fails, the rest are not touched, since the application
    /// still needs them. Blocks.
    [[nodiscard]] RemovalResult uninstall(const Path &bundle, std::vector<ScanItem> items) const;

private:
    [[nodiscard]] static Automation::Runner hostFinder();

    [[nodiscard]] RemovalResult remove(std::span<const ScanItem> items) const;
    void retryThroughFinder(RemovalResult &result) const;

    std::vector<Path> m_roots;
    Automation::Runner m_finder;
};
