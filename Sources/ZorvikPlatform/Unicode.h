#pragma once

#include "ZorvikPlatform/Date.h"

#include <QLocale>
#include <QString>

#include <compare>

/// The text rules that depend on a language or on the Unicode tables. Safe on any thread.
namespace Unicode {

/// The order of a dictionary: "acme" and "Acme" are equivalent, "a" and "á" are not.
[[nodiscard]] std::weak_ordering compareIgnoringCase(const QString &left, const QString &right, const QLocale &locale);

/// The order of a file manager: runs of digits compare by their value, so "en2" comes before "en10".
[[nodiscard]] std::weak_ordering compareNaturally(const QString &left, const QString &right, const QLocale &locale);

/// Without case or accents, for comparing and searching.
[[nodiscard]] QString folded(const QString &text);

/// The characters as a reader sees them: a letter with its accents, or a whole emoji, is one.
[[nodiscard]] QStringList characters(const QString &text);

/// By the alphabetic property and the numeric type, which take in more than the general categories do.
[[nodiscard]] bool isLetter(char32_t codePoint);
[[nodiscard]] bool isNumber(char32_t codePoint);

/// Writes a number given in plain digits ("-1234.50") with the grouping and the decimal sign of the locale, keeping
/// every digit as it is.
[[nodiscard]] QString formatNumber(const QString &digits, const QLocale &locale);

/// Writes the fields that `skeleton` names ("yMMMd", "jm"…) in the order and with the words of the locale.
[[nodiscard]] QString formatDate(Date date, const QString &skeleton, const QLocale &locale);

} // namespace Unicode
