#pragma once

#include <QString>

#include <optional>

namespace ContactAnalyzer {

/// The digits, after a "+" when the number begins with "+" or "00".
[[nodiscard]] QString normalizedPhone(const QString &phone);

/// What a number has in common with itself under a country prefix. A short number, such as 112, has none.
[[nodiscard]] std::optional<QString> phoneKey(const QString &phone);

/// Equal for the phones of which a merge keeps only one.
[[nodiscard]] QString mergeKey(const QString &phone);

} // namespace ContactAnalyzer
