#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

/// A location, in the bytes that the file system holds. They need not be text.
using Path = std::filesystem::path;

/// For showing only: bytes that are not UTF-8 are lost, so the result never leads back to the file.
[[nodiscard]] inline QString displayPath(const Path &path)
{
    return QString::fromStdString(path.native());
}

[[nodiscard]] inline QString displayName(const Path &path)
{
    return displayPath(path.has_filename() ? path.filename() : path);
}

/// What follows the last dot of a file name; empty when there is none.
[[nodiscard]] constexpr std::string_view extensionOf(std::string_view name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

/// Without ".", "..", repeated or trailing separators. The disk is not consulted.
[[nodiscard]] Path standardized(const Path &path);

/// Standardised, with every symbolic link followed as far as the path exists.
[[nodiscard]] Path resolved(const Path &path);

/// Like resolved(), but for the last component: a link is judged by where it lies, not by where it points.
[[nodiscard]] Path located(const Path &path);

/// Whether `path` lies strictly below `folder`. Both are standardised already.
[[nodiscard]] bool isInside(const Path &path, const Path &folder);
