#pragma once

#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Date.h"
#include "ZorvikPlatform/Path.h"

#include <optional>

/// Whether removing something is advised.
enum class Safety { Safe, Review, Keep };

[[nodiscard]] L10n::Key rawValue(Safety safety);

struct Advice {
    Safety safety;
    QString reason;

    /// For a file that the user made or downloaded.
    [[nodiscard]] static Advice forUserFile(const Path &url, std::optional<Date> lastUsed, Date now);

    bool operator==(const Advice &) const = default;
};
