#pragma once

#include "ZorvikPlatform/Date.h"

#include <QJsonValue>

#include <optional>
#include <vector>

/// The energy that the machine drew on each day of the local calendar, for the last 730 days that have any.
class EnergyLog {
public:
    using Seconds = std::chrono::duration<double>;

    struct Day {
        Date date; ///< When the day began.
        double kWh = 0;
        Seconds measured{};

        [[nodiscard]] Date id() const { return date; }
        [[nodiscard]] static std::optional<Day> fromJson(const QJsonValue &json);

        bool operator==(const Day &) const = default;
    };

    /// Over a longer interval, such as one that spans a sleep, one reading says nothing.
    static constexpr Seconds longestInterval{180};

    /// Oldest first.
    [[nodiscard]] const std::vector<Day> &days() const { return m_days; }

    /// Credits the whole interval to the day of `at`. Refuses one that is too long, and figures that are not positive.
    void add(double watts, Seconds seconds, Date at);

    /// In kilowatt-hours; 1 is today alone.
    [[nodiscard]] double total(qint64 lastDays, Date now) const;

    [[nodiscard]] static std::optional<EnergyLog> fromJson(const QJsonValue &json);
    [[nodiscard]] QJsonValue toJson() const;

    bool operator==(const EnergyLog &) const = default;

private:
    std::vector<Day> m_days;
};
