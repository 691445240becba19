#pragma once

#include "ZorvikPlatform/Path.h"

#include <QByteArray>

#include <vector>

/// What is mounted where, as the kernel lists it for this process.
namespace MountTable {

struct Mount {
    QByteArray fileSystem; ///< "major:minor", the same for every mount of one file system.
    Path point;
    QByteArray source; ///< The device, or whatever the file system's driver names there.
};

/// In the order of mounting; a line that is not whole is passed over. `root` is where the kernel's files are looked
/// for.
[[nodiscard]] std::vector<Mount> read(const Path &root);

/// The mount that `path` lies on: the last of the deepest that hold it. `path` is resolved already.
[[nodiscard]] const Mount *holding(const std::vector<Mount> &mounts, const Path &path);

/// Whether `path` lies on another file system than "/", as a home of its own does. Another view of the system's file
/// system, as a bind mount or a subvolume is, is none. `path` is resolved already.
[[nodiscard]] bool isApartFromSystem(const std::vector<Mount> &mounts, const Path &path);

} // namespace MountTable
