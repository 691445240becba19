#pragma once

#include "ZorvikPlatform/Date.h"

#include <QString>

/// Numbers and dates as the user reads them, in the locale of L10n.
namespace Format {

/// In thousands, as file managers count.
[[nodiscard]] QString fileSize(qint64 bytes);

/// In 1,024s.
[[nodiscard]] QString memorySize(qint64 bytes);

/// Exactly as C's "%.Nf" writes it: always with a point, and with ties to the even digit.
[[nodiscard]] QString fixed(double value, int decimals);

/// Like fixed(), with the locale's decimal sign.
[[nodiscard]] QString decimal(double value, int decimals);

/// Like decimal(), with the digits of the whole part grouped as the locale groups them.
[[nodiscard]] QString grouped(double value, int decimals);

enum class DateStyle { Omitted, Abbreviated, Long };
enum class TimeStyle { Omitted, Shortened, Standard };

[[nodiscard]] QString date(Date date, DateStyle dateStyle, TimeStyle timeStyle = TimeStyle::Omitted);

} // namespace Format
