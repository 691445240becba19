#pragma once

#include "ZorvikPlatform/Date.h"
#include "ZorvikPlatform/Descriptor.h"
#include "ZorvikPlatform/Path.h"

#include <QByteArray>

#include <expected>
#include <functional>
#include <optional>
#include <span>

enum class FileType { Regular, Folder, Link, Other };

/// What all the hard links of one file share.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;

    auto operator<=>(const FileIdentity &) const = default;
};

struct FileStatus {
    FileType type = FileType::Other;
    qint64 length = 0;
    qint64 allocatedSize = 0;
    Date accessed;
    Date modified;
    FileIdentity identity;
    bool isOwnedByUser = false;
    bool isMountRoot = false;
};

/// A regular file, open for reading in a way that leaves its access date alone.
class File {
public:
    /// Nothing for anything but a regular file or a link to one, so a FIFO or a device can hold nobody up.
    [[nodiscard]] static std::optional<File> open(const Path &path);

    /// As it was when the file was opened.
    [[nodiscard]] const FileStatus &status() const { return m_status; }

    /// For a library that reads by itself.
    [[nodiscard]] const Descriptor &descriptor() const { return m_descriptor; }

    /// Fills `buffer` unless the file ends first, and says with how many bytes.
    [[nodiscard]] std::optional<size_t> read(qint64 offset, std::span<char> buffer) const;

    /// Fewer than `length` bytes when the file ends first.
    [[nodiscard]] std::optional<QByteArray> read(qint64 offset, qint64 length) const;

private:
    File(Descriptor descriptor, const FileStatus &status);

    Descriptor m_descriptor;
    FileStatus m_status;
};

/// A folder, open for listing in a way that leaves its access date alone. It is the Walker's tool: use that.
class Folder {
public:
    /// `type` is absent where the file system does not give it with the name. Returning false ends the listing.
    using Visitor = std::function<bool(const char *name, std::optional<FileType> type)>;

    [[nodiscard]] static std::optional<Folder> open(const Path &path);

    /// Never follows a link.
    [[nodiscard]] std::optional<Folder> openChild(const char *name) const;
    [[nodiscard]] std::optional<FileStatus> statusOfChild(const char *name) const;

    /// False when the listing broke off with an error. A folder is listed once.
    bool list(const Visitor &visit) const;

private:
    explicit Folder(Descriptor descriptor);

    Descriptor m_descriptor;
};

namespace FileSystem {

/// Of the entry itself: a link is not followed.
[[nodiscard]] std::optional<FileStatus> status(const Path &path);

/// Of what the path leads to.
[[nodiscard]] std::optional<FileStatus> targetStatus(const Path &path);

/// Follow links.
[[nodiscard]] bool exists(const Path &path);
[[nodiscard]] bool isFolder(const Path &path);
[[nodiscard]] bool isExecutable(const Path &path);

/// True only when the system says that there is no such entry; one that merely cannot be seen is not missing.
[[nodiscard]] bool isMissing(const Path &path);

/// Whether a folder of that name is a bundle that the user thinks of as one file.
[[nodiscard]] bool isPackageName(std::string_view name);

/// A whole regular file; nothing when it cannot be read or holds more than `limit` bytes.
[[nodiscard]] std::optional<QByteArray> read(const Path &path, qint64 limit = 64'000'000);

enum class Durability {
    Cached, ///< Whole after a crash of the program, and soon on the disk.
    Synced, ///< On the disk before the call returns.
};

/// Replaces the file in one step, or leaves it as it was. The error is the system's own text.
std::expected<void, QString> writeAtomically(const Path &path, QByteArrayView contents,
                                             Durability durability = Durability::Cached);

/// A file that is on the disk before the call returns. Fails rather than replace what is at `path`.
std::expected<void, QString> writeNew(const Path &path, QByteArrayView contents);

/// With any parents that are missing.
std::expected<void, QString> createFolder(const Path &path);

/// Fails rather than replace what is at `to`.
[[nodiscard]] bool renameWithoutReplacing(const Path &from, const Path &to);

} // namespace FileSystem
