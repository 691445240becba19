#include "ZorvikCore/Disk/Duplicates/ContentHash.h"

#include "ZorvikPlatform/FileSystem.h"

namespace {

constexpr qint64 edgeSize = 64 * 1024;
constexpr qint64 chunkSize = 1024 * 1024;

/// Adds at most `size` bytes from `offset` on, and says how many there were.
std::optional<qint64> feed(Sha256 &hash, const File &file, qint64 offset, qint64 size)
{
    thread_local const auto chunk = std::make_unique_for_overwrite<char[]>(chunkSize);
    const auto filled = file.read(offset, std::span(chunk.get(), size_t(size)));
    if (filled)
        hash.add({chunk.get(), qsizetype(*filled)});
    return filled;
}

} // namespace

std::optional<Sha256::Digest> ContentHash::edges(const Path &url, qint64 length)
{
    const auto file = File::open(url);
    if (!file)
        return std::nullopt;
    Sha256 hash;
    const auto feedsEdge = [&](qint64 offset) { return feed(hash, *file, offset, edgeSize).value_or(0) > 0; };
    if (!feedsEdge(0) || (length > 2 * edgeSize && !feedsEdge(length - edgeSize)))
        return std::nullopt;
    return hash.finish();
}

std::optional<Sha256::Digest> ContentHash::whole(const Path &url, const std::stop_token &stop)
{
    const auto file = File::open(url);
    if (!file)
        return std::nullopt;
    Sha256 hash;
    for (qint64 offset = 0; offset <= file->status().length && !stop.stop_requested(); offset += chunkSize) {
        const auto filled = feed(hash, *file, offset, chunkSize);
        if (!filled)
            break;
        if (*filled < chunkSize)
            return hash.finish();
    }
    return std::nullopt;
}

QString ContentHash::hex(const Sha256::Digest &digest)
{
    return QString::fromLatin1(QByteArrayView(digest).toByteArray().toHex());
}
