#include "ZorvikPlatform/FileSystem.h"

#include "ZorvikPlatform/Linux/SystemError.h"

#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace {

constexpr std::string_view packageExtensions[] = {
    "app",           "appex",         "band",      "bundle",     "dsym",      "fcpbundle",    "framework",
    "imovielibrary", "kext",          "key",       "logicx",     "mpkg",      "musiclibrary", "numbers",
    "pages",         "photoslibrary", "pkg",       "playground", "plugin",    "prefpane",     "rtfd",
    "scptd",         "sparsebundle",  "tvlibrary", "workflow",   "xcarchive", "xcodeproj",    "xcworkspace",
};

FileType typeOf(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG:
        return FileType::Regular;
    case S_IFDIR:
        return FileType::Folder;
    case S_IFLNK:
        return FileType::Link;
    default:
        return FileType::Other;
    }
}

std::optional<FileStatus> statusAt(int folder, const char *name, int flags)
{
    static const uid_t user = geteuid();
    constexpr unsigned wanted =
        STATX_TYPE | STATX_UID | STATX_ATIME | STATX_MTIME | STATX_INO | STATX_SIZE | STATX_BLOCKS;

    struct statx raw;
    if (statx(folder, name, flags | AT_NO_AUTOMOUNT, wanted, &raw) != 0)
        return std::nullopt;
    return FileStatus{
        .type = typeOf(raw.stx_mode),
        .length = qint64(raw.stx_size),
        .allocatedSize = qint64(raw.stx_blocks) * 512,
        .accessed = Dates::fromUnixTime(raw.stx_atime.tv_sec, raw.stx_atime.tv_nsec),
        .modified = Dates::fromUnixTime(raw.stx_mtime.tv_sec, raw.stx_mtime.tv_nsec),
        .identity = {makedev(raw.stx_dev_major, raw.stx_dev_minor), raw.stx_ino},
        .isOwnedByUser = raw.stx_uid == user,
        .isMountRoot = (raw.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0,
    };
}

/// Only the owner of a file may read it without leaving a trace.
Descriptor openQuietly(int folder, const char *name, int flags)
{
    flags |= O_RDONLY | O_CLOEXEC;
    Descriptor descriptor(openat(folder, name, flags | O_NOATIME));
    if (!descriptor && errno == EPERM)
        return Descriptor(openat(folder, name, flags));
    return descriptor;
}

bool writeAll(const Descriptor &file, QByteArrayView contents)
{
    while (!contents.isEmpty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(file.get(), contents.data(), size_t(contents.size())));
        if (written < 0)
            return false;
        contents = contents.sliced(written);
    }
    return true;
}

/// Puts `draft` in the place of the regular file at `path` and removes what was there. Unlike a rename over it, an
/// exchange does not make the file system write the new file out at once, which costs a millisecond for each save.
bool replaceWith(const Path &draft, const Path &path)
{
    const auto replaced = FileSystem::status(path);
    if (!replaced || replaced->type != FileType::Regular
        || renameat2(AT_FDCWD, draft.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0)
        return rename(draft.c_str(), path.c_str()) == 0;
    unlink(draft.c_str());
    return true;
}

bool syncFolder(const Path &path)
{
    const Descriptor folder = openQuietly(AT_FDCWD, path.c_str(), O_DIRECTORY);
    return folder && (fsync(folder.get()) == 0 || errno == EINVAL);
}

} // namespace

File::File(Descriptor descriptor, const FileStatus &status)
    : m_descriptor(std::move(descriptor))
    , m_status(status)
{
}

std::optional<File> File::open(const Path &path)
{
    // Asked before opening, since opening a device can act on it, and again after, since the entry can be swapped.
    const auto isRegular = [](const std::optional<FileStatus> &status) {
        return status && status->type == FileType::Regular;
    };
    if (!isRegular(FileSystem::targetStatus(path)))
        return std::nullopt;
    Descriptor descriptor = openQuietly(AT_FDCWD, path.c_str(), O_NONBLOCK | O_NOCTTY);
    const auto status = descriptor ? statusAt(descriptor.get(), "", AT_EMPTY_PATH) : std::nullopt;
    if (!isRegular(status))
        return std::nullopt;
    return File(std::move(descriptor), *status);
}

std::optional<size_t> File::read(qint64 offset, std::span<char> buffer) const
{
    size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(
            pread(m_descriptor.get(), buffer.data() + filled, buffer.size() - filled, offset + qint64(filled)));
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        filled += size_t(count);
    }
    return filled;
}

std::optional<QByteArray> File::read(qint64 offset, qint64 length) const
{
    QByteArray bytes(length, Qt::Uninitialized);
    const auto filled = read(offset, std::span(bytes.data(), size_t(length)));
    if (!filled)
        return std::nullopt;
    bytes.truncate(qsizetype(*filled));
    return bytes;
}

Folder::Folder(Descriptor descriptor)
    : m_descriptor(std::move(descriptor))
{
}

std::optional<Folder> Folder::open(const Path &path)
{
    Descriptor descriptor = openQuietly(AT_FDCWD, path.c_str(), O_DIRECTORY);
    return descriptor ? std::optional(Folder(std::move(descriptor))) : std::nullopt;
}

std::optional<Folder> Folder::openChild(const char *name) const
{
    Descriptor descriptor = openQuietly(m_descriptor.get(), name, O_DIRECTORY | O_NOFOLLOW);
    return descriptor ? std::optional(Folder(std::move(descriptor))) : std::nullopt;
}

std::optional<FileStatus> Folder::statusOfChild(const char *name) const
{
    return statusAt(m_descriptor.get(), name, AT_SYMLINK_NOFOLLOW);
}

bool Folder::list(const Visitor &visit) const
{
    // On the heap, because a walk holds one for each level of the tree.
    constexpr size_t bufferSize = 32 * 1024;
    const auto buffer = std::make_unique_for_overwrite<char[]>(bufferSize);

    for (;;) {
        const ssize_t filled = getdents64(m_descriptor.get(), buffer.get(), bufferSize);
        if (filled <= 0)
            return filled == 0;
        for (ssize_t offset = 0; offset < filled;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer.get() + offset);
            offset += entry->d_reclen;
            const char *name = entry->d_name;
            if (qstrcmp(name, ".") == 0 || qstrcmp(name, "..") == 0)
                continue;
            if (!visit(name, entry->d_type == DT_UNKNOWN ? std::nullopt : std::optional(typeOf(DTTOIF(entry->d_type)))))
                return true;
        }
    }
}

namespace FileSystem {

std::optional<FileStatus> status(const Path &path)
{
    return statusAt(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW);
}

std::optional<FileStatus> targetStatus(const Path &path)
{
    return statusAt(AT_FDCWD, path.c_str(), 0);
}

bool exists(const Path &path)
{
    return targetStatus(path).has_value();
}

bool isFolder(const Path &path)
{
    const auto target = targetStatus(path);
    return target && target->type == FileType::Folder;
}

bool isExecutable(const Path &path)
{
    return access(path.c_str(), X_OK) == 0 && !isFolder(path);
}

bool isMissing(const Path &path)
{
    return !FileSystem::status(path) && errno == ENOENT;
}

bool isPackageName(std::string_view name)
{
    const std::string_view extension = extensionOf(name);
    return std::ranges::any_of(packageExtensions, [extension](std::string_view known) {
        return QByteArrayView(known).compare(extension, Qt::CaseInsensitive) == 0;
    });
}

std::optional<QByteArray> read(const Path &path, qint64 limit)
{
    const auto file = File::open(path);
    if (!file)
        return std::nullopt;

    // Read to the end rather than to the stated length, which the kernel's own files do not give.
    constexpr qint64 smallestChunk = 8192;
    const qint64 chunkSize = std::max(std::min(file->status().length, limit) + 1, smallestChunk);
    QByteArray contents;
    for (;;) {
        const auto chunk = file->read(contents.size(), chunkSize);
        if (!chunk || contents.size() + chunk->size() > limit)
            return std::nullopt;
        contents += *chunk;
        if (chunk->size() < chunkSize)
            return contents;
    }
}

std::expected<void, QString> writeAtomically(const Path &path, QByteArrayView contents, Durability durability)
{
    const Path folder = path.parent_path();
    const Path draft = folder / (".zorvik-" + std::to_string(QRandomGenerator::global()->generate64()));
    const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file)
        return systemError();

    const bool syncs = durability == Durability::Synced;
    if (!writeAll(file, contents) || (syncs && fsync(file.get()) != 0)
        || !(syncs ? rename(draft.c_str(), path.c_str()) == 0 : replaceWith(draft, path))) {
        const int code = errno;
        unlink(draft.c_str());
        return systemError(code);
    }
    if (syncs && !syncFolder(folder))
        return systemError();
    return {};
}

std::expected<void, QString> writeNew(const Path &path, QByteArrayView contents)
{
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file || !writeAll(file, contents) || fsync(file.get()) != 0 || !syncFolder(path.parent_path()))
        return systemError();
    return {};
}

std::expected<void, QString> createFolder(const Path &path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        return systemError(error.value());
    return {};
}

bool renameWithoutReplacing(const Path &from, const Path &to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    const bool flagIsUnsupported = errno == EINVAL;
    return flagIsUnsupported && isMissing(to) && rename(from.c_str(), to.c_str()) == 0;
}

} // namespace FileSystem
