#pragma once

#include "ZorvikPlatform/Date.h"
#include "ZorvikPlatform/Path.h"

#include <optional>

/// An application bundle. Its location is its identity.
struct InstalledApp {
    Path url;
    QString name;
    QString bundleID;
    std::optional<QString> version;
    std::optional<QString> architecture;
    std::optional<Date> lastUsed;

    [[nodiscard]] const Path &id() const { return url; }

    /// The developer's word in the identifier, when it is distinctive: "acme" in "com.acme.Writer".
    [[nodiscard]] std::optional<QString> vendor() const;

    bool operator==(const InstalledApp &) const = default;
};
