#pragma once

#include "ZorvikCore/Cleaning/Safety.h"

#include <vector>

/// Telling a folder that a tool can make again from one that only has the same name.
namespace BuildFolders {

struct Kind {
    std::string_view name;
    L10n::Key howToRebuild;
    Safety whenIdle;
    std::vector<std::string_view> markers; ///< One of these project files must stand beside the folder.
    bool mayBeSource = false;              ///< People also keep their own files under this name, so git is asked.
};

/// Null for a name that no build folder has.
[[nodiscard]] const Kind *named(std::string_view name);

[[nodiscard]] bool isArtifact(const Path &folder, const Kind &kind);

} // namespace BuildFolders
