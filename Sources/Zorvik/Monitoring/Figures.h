#pragma once

#include "ZorvikCore/Text/Format.h"

/// How the monitoring screens write their readings.
namespace Figures {

/// Truncated, so that 100 means all of it.
[[nodiscard]] inline QString percent(double fraction)
{
    return QString::number(qint64(fraction * 100)) + " %";
}

[[nodiscard]] inline QString watts(double watts)
{
    return Format::decimal(watts, 1) + " W";
}

} // namespace Figures
