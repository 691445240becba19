#pragma once

#include <QDateTime>

#include <algorithm>
#include <chrono>

/// A moment, as finely as the file system dates its files.
using Date = std::chrono::sys_time<std::chrono::nanoseconds>;

namespace Dates {

[[nodiscard]] inline Date now()
{
    return std::chrono::system_clock::now();
}

/// Moments beyond about 145 years from 1970 are pulled in, so that the difference of two dates cannot overflow.
[[nodiscard]] constexpr Date fromUnixTime(qint64 seconds, qint64 nanoseconds = 0)
{
    constexpr qint64 limit = 4'600'000'000;
    return Date(std::chrono::seconds(std::clamp(seconds, -limit, limit)) + std::chrono::nanoseconds(nanoseconds));
}

/// What stored records count from.
inline constexpr Date reference = std::chrono::sys_days(std::chrono::year(2001) / 1 / 1);

[[nodiscard]] constexpr double secondsSinceReference(Date date)
{
    return std::chrono::duration<double>(date - reference).count();
}

[[nodiscard]] constexpr Date fromSecondsSinceReference(double seconds)
{
    const double bounded = std::clamp(seconds, -1e12, 1e12);
    const auto whole = qint64(bounded);
    return fromUnixTime(std::chrono::floor<std::chrono::seconds>(reference).time_since_epoch().count() + whole,
                        qint64((bounded - double(whole)) * 1e9));
}

/// Truncated toward zero.
[[nodiscard]] constexpr qint64 wholeDays(Date from, Date to)
{
    return std::chrono::duration_cast<std::chrono::days>(to - from).count();
}

/// In the local time zone.
[[nodiscard]] inline QDateTime toDateTime(Date date)
{
    return QDateTime::fromMSecsSinceEpoch(
        std::chrono::floor<std::chrono::milliseconds>(date).time_since_epoch().count());
}

[[nodiscard]] inline Date fromDateTime(const QDateTime &dateTime)
{
    const qint64 milliseconds = dateTime.toMSecsSinceEpoch();
    return fromUnixTime(milliseconds / 1000, milliseconds % 1000 * 1'000'000);
}

} // namespace Dates
