#include "ZorvikCore/Photos/MediaSorting.h"

#include <QHash>

#include <cmath>
#include <map>

namespace MediaSorting {
namespace {

struct Likeness {
    qint64 bytes;
    double tenths;
    int width;
    int height;

    bool operator==(const Likeness &) const = default;
};

size_t qHash(const Likeness &key, size_t seed)
{
    return qHashMulti(seed, key.bytes, key.tenths, key.width, key.height);
}

std::u32string idOrder(const Video &video)
{
    return video.id.normalized(QString::NormalizationForm_C).toStdU32String();
}

QCalendar::YearMonthDay partsOf(Date date, const Calendar &calendar)
{
    return calendar.system.partsFromDate(Dates::toDateTime(date).toTimeZone(calendar.timeZone).date());
}

} // namespace

std::vector<std::vector<Video>> repeatedVideos(std::span<const Video> videos)
{
    QHash<Likeness, std::vector<Video>> gathered;
    for (const Video &video : videos) {
        if (video.bytes > 0 && std::isfinite(video.duration))
            gathered[{video.bytes, std::round(video.duration * 10), video.width, video.height}].push_back(video);
    }

    std::vector<std::vector<Video>> groups;
    for (std::vector<Video> &group : gathered) {
        if (group.size() < 2)
            continue;
        std::ranges::stable_sort(group, {}, [](const Video &video) {
            return std::tuple(!video.isFavorite, video.date.value_or(Date::max()), idOrder(video));
        });
        groups.push_back(std::move(group));
    }
    std::ranges::stable_sort(groups, {}, [](const std::vector<Video> &group) {
        const long double wasted = static_cast<long double>(group.size() - 1) * group.front().bytes;
        return std::pair(-wasted, idOrder(group.front()));
    });
    return groups;
}

bool isOnThisDay(Date date, Date today, const Calendar &calendar)
{
    const auto then = partsOf(date, calendar);
    const auto now = partsOf(today, calendar);
    return then.month == now.month && then.day == now.day && then.year < now.year;
}

std::vector<Month> months(std::span<const Date> dates, const Calendar &calendar)
{
    std::map<QDate, qint64, std::greater<>> counts;
    for (const Date date : dates) {
        const auto parts = partsOf(date, calendar);
        if (const QDate first = calendar.system.dateFromParts(parts.year, parts.month, 1); first.isValid())
            ++counts[first];
    }
    std::vector<Month> result;
    result.reserve(counts.size());
    for (const auto &[first, count] : counts)
        result.push_back({Dates::fromDateTime(first.startOfDay(calendar.timeZone)), count});
    return result;
}

} // namespace MediaSorting
