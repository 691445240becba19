#pragma once

#include "ZorvikCore/Cleaning/ScanItem.h"

#include <span>

/// One of several files with the same content.
struct DuplicateFile {
    /// The bytes of the path, and the file's identity. A Path would take five times the memory, and a search holds
    /// hundreds of thousands.
    std::string id;
    qint64 size = 0; ///< Allocated bytes.
    std::optional<Date> modified;

    [[nodiscard]] Path url() const { return id; }

    bool operator==(const DuplicateFile &) const = default;
};

struct DuplicateGroup {
    QString id;                       ///< The SHA-256 of the content, in hexadecimal.
    std::vector<DuplicateFile> files; ///< At least two. The first is the one proposed to stay.

    [[nodiscard]] const DuplicateFile &original() const { return files.front(); }
    [[nodiscard]] std::span<const DuplicateFile> copies() const { return std::span(files).subspan(1); }
    [[nodiscard]] qint64 recoverableBytes() const { return totalSize(copies()); }
};
