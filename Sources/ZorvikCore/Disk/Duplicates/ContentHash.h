#pragma once

#include "ZorvikPlatform/Path.h"
#include "ZorvikPlatform/Sha256.h"

#include <optional>
#include <stop_token>

/// Digests of what a file holds. Nothing for one that cannot be read. A thread holds one chunk, whatever the file.
namespace ContentHash {

/// Of the first 64 KiB and, when `length` is more than twice that, of the last. It can only tell files apart.
[[nodiscard]] std::optional<Sha256::Digest> edges(const Path &url, qint64 length);

/// Nothing either after a stop, or for a file that keeps growing while it is read.
[[nodiscard]] std::optional<Sha256::Digest> whole(const Path &url, const std::stop_token &stop);

[[nodiscard]] QString hex(const Sha256::Digest &digest);

} // namespace ContentHash
