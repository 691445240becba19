#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

/// The case of an enumeration that is stored as exactly that text.
template <typename Case, size_t count>
[[nodiscard]] std::optional<Case> caseNamed(const QString &text, const std::array<Case, count> &cases,
                                            QString (*rawValue)(Case))
{
    const auto found = std::ranges::find(cases, text, rawValue);
    return found == cases.end() ? std::nullopt : std::optional(*found);
}
