#pragma once

#include "ZorvikPlatform/Date.h"

#include <QCalendar>
#include <QTimeZone>

#include <optional>
#include <span>
#include <vector>

namespace MediaSorting {

struct Video {
    QString id;
    qint64 bytes = 0;
    double duration = 0; ///< Seconds.
    int width = 0;
    int height = 0;
    std::optional<Date> date;
    bool isFavorite = false;

    bool operator==(const Video &) const = default;
};

struct Calendar {
    QCalendar system;
    QTimeZone timeZone;
};

struct Month {
    Date start;
    qint64 count = 0;

    bool operator==(const Month &) const = default;
};

/// The videos that agree in bytes, width, height and duration to a tenth of a second. Each group begins with the one
/// to keep, and the group that wastes most comes first. A video without a size or a finite duration repeats no other.
[[nodiscard]] std::vector<std::vector<Video>> repeatedVideos(std::span<const Video> videos);

/// Whether the date falls on today's day and month in an earlier year.
[[nodiscard]] bool isOnThisDay(Date date, Date today, const Calendar &calendar);

/// The months that hold any of the dates, newest first.
[[nodiscard]] std::vector<Month> months(std::span<const Date> dates, const Calendar &calendar);

} // namespace MediaSorting
