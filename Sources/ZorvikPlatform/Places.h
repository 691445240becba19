#pragma once

#include "ZorvikPlatform/Path.h"

#include <optional>
#include <vector>

enum class Place { Downloads, Documents, Desktop, Movies, Music, Pictures, Caches, Trash, OwnFiles, OwnSettings };

/// Where the folders of one home are: the Mac's own path whenever it exists, otherwise the host's counterpart.
/// The environment counts only for the user's real home, so no other home can lead to real files.
class Places {
public:
    explicit Places(const Path &home = userHome());

    [[nodiscard]] static Path userHome();

    /// Shared with other users.
    [[nodiscard]] static Path temporaryFolder();

    /// The place that a folder of that name in a Mac's home stands for, such as "Downloads".
    [[nodiscard]] static std::optional<Place> named(std::string_view name);

    /// The folder need not exist. It is never the home itself.
    [[nodiscard]] Path folder(Place place) const;

    /// The host's side of what must never be removed.
    struct Protections {
        std::vector<Path> systemTrees;
        std::vector<Path> mainFolders;
        std::vector<Path> personalTrees;
        Path caches;
        Path homes;
        Path removableMedia; ///< Inside a system tree, but not part of it.
    };
    [[nodiscard]] Protections protections() const;

private:
    [[nodiscard]] std::optional<Path> counterpart(Place place) const;
    [[nodiscard]] std::optional<Path> userFolder(const char *key) const;
    [[nodiscard]] Path baseFolder(const char *variable, const char *fallback) const;
    [[nodiscard]] Path configFolder() const;
    [[nodiscard]] Path dataFolder() const;

    Path m_home;
};
