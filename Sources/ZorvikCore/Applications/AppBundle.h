#pragma once

#include "ZorvikPlatform/Path.h"

#include <QVariantMap>

#include <optional>

/// What an application's bundle says about itself. A bundle that is damaged says nothing.
class AppBundle {
public:
    /// Reads its property list.
    explicit AppBundle(Path url);

    [[nodiscard]] static bool isNamedAsOne(const Path &url) { return url.extension() == ".app"; }

    [[nodiscard]] std::optional<QString> identifier() const { return text("CFBundleIdentifier"); }
    [[nodiscard]] std::optional<QString> version() const { return text("CFBundleShortVersionString"); }

    /// Both lie inside the bundle whatever it says, and need not exist.
    [[nodiscard]] Path executable() const;
    [[nodiscard]] std::optional<Path> icon() const;

private:
    [[nodiscard]] std::optional<QString> text(const char *key) const;
    [[nodiscard]] std::optional<Path> fileName(const char *key) const;

    Path m_url;
    QVariantMap m_info;
};
