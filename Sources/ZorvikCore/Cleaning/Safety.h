#pragma once

#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Date.h"
#include "ZorvikPlatform/Path.h"

#include <optional>

/// Whether removing something is advised.
enum class Safety { Safe, Review, Keep };

inline constexpr Safety allSafeties[] = {Safety::Safe, Safety::Review, Safety::Keep};

[[nodiscard]] L10n::Key rawValue(Safety safety);

/// The case whose Spanish label is exactly `text`. A translated label names none.
[[nodiscard]] std::optional<Safety> safetyNamed(const QString &text);

struct Advice {
    Safety safety;
    QString reason;

    /// For a file that the user made or downloaded.
    [[nodiscard]] static Advice forUserFile(const Path &url, std::optional<Date> lastUsed, Date now);

    bool operator==(const Advice &) const = default;
};
