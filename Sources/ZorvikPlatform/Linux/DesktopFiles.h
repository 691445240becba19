#pragma once

#include "ZorvikPlatform/Path.h"

#include <expected>

/// What the DesktopFiles module offers: files as the desktop's own file manager handles them. Safe on any thread.
class DesktopFiles {
public:
    /// Null when the module is not installed.
    [[nodiscard]] static const DesktopFiles *system();

    virtual ~DesktopFiles() = default;

    /// As Trash::move.
    [[nodiscard]] virtual std::expected<void, QString> trash(const Path &path) const = 0;

    /// With the program that the user chose for its kind. False when none took it.
    [[nodiscard]] virtual bool open(const QByteArray &uri) const = 0;
};
