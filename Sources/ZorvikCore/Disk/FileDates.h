#pragma once

#include "ZorvikPlatform/FileSystem.h"

/// What "last used" means: the later of an entry's own access and modification dates, whatever lies inside it.
namespace FileDates {

[[nodiscard]] inline Date lastUsed(const FileStatus &status)
{
    return std::max(status.accessed, status.modified);
}

[[nodiscard]] inline std::optional<Date> lastUsed(const Path &url)
{
    const auto status = FileSystem::status(url);
    return status ? std::optional(lastUsed(*status)) : std::nullopt;
}

/// Whether the entry and everything inside it is old. Whatever cannot be seen is not, because maintenance moves such
/// entries without asking. `isOld` runs on several threads at once.
[[nodiscard]] bool holdsOnly(const Path &url, const std::function<bool(const FileStatus &)> &isOld);

} // namespace FileDates
