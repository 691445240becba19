#include "ZorvikCore/Photos/PhotoGrouper.h"

#include "ZorvikCore/Photos/PhotoQuality.h"

#include <bit>
#include <cmath>
#include <map>
#include <numeric>

using namespace std::chrono_literals;

namespace {

using Photos = std::span<const PhotoMetrics>;
using Indices = std::vector<size_t>;

constexpr size_t neighbours = 29;
constexpr size_t bandDepth = 40;
constexpr int mostDifferingBits = 6;
constexpr auto longestPause = 120s;
constexpr std::chrono::days screenshotLife(30);

class DisjointSets {
public:
    explicit DisjointSets(size_t count)
        : m_parents(count)
    {
        std::iota(m_parents.begin(), m_parents.end(), 0);
    }

    size_t root(size_t i)
    {
        while (m_parents[i] != i)
            i = m_parents[i] = m_parents[m_parents[i]];
        return i;
    }

    void link(size_t later, size_t earlier) { m_parents[root(later)] = root(earlier); }

private:
    Indices m_parents;
};

/// Undated photos come first.
Indices oldestFirst(Photos photos)
{
    Indices order(photos.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t i) { return photos[i].date; });
    return order;
}

bool areDuplicates(const PhotoMetrics &a, const PhotoMetrics &b)
{
    if (a.variant != b.variant || (a.burstID && a.burstID == b.burstID))
        return false;
    if (!a.featurePrint.isEmpty() && !b.featurePrint.isEmpty()) {
        return std::popcount(a.hash ^ b.hash) <= mostDifferingBits
            && PhotoGrouper::distance(a.featurePrint, b.featurePrint) < PhotoGrouper::duplicateDistance;
    }
    return a.hash != 0 && a.hash == b.hash && a.width == b.width && a.height == b.height
        && std::abs(a.sharpness - b.sharpness) <= 0.01 * std::max(a.sharpness, b.sharpness);
}

std::vector<Indices> bursts(Photos photos, const Indices &free)
{
    std::map<std::u32string, Indices> frames;
    for (const size_t i : free) {
        if (const auto &burst = photos[i].burstID)
            frames[burst->normalized(QString::NormalizationForm_C).toStdU32String()].push_back(i);
    }
    std::vector<Indices> sets;
    sets.reserve(frames.size());
    for (auto &[burst, members] : frames)
        sets.push_back(std::move(members));
    return sets;
}

/// The pause is measured from a run's last photo, and the likeness from its first, so that a run cannot drift.
std::vector<Indices> runs(Photos photos, const Indices &free)
{
    const auto continues = [&](const Indices &run, const PhotoMetrics &photo) {
        const auto &lastDate = photos[run.back()].date;
        return photo.date && lastDate && *photo.date - *lastDate <= longestPause
            && PhotoGrouper::distance(photos[run.front()].featurePrint, photo.featurePrint)
            < PhotoGrouper::similarDistance;
    };
    std::vector<Indices> sets;
    for (const size_t i : free) {
        if (sets.empty() || !continues(sets.back(), photos[i]))
            sets.emplace_back();
        sets.back().push_back(i);
    }
    return sets;
}

bool isPoor(const PhotoMetrics &photo, Date now)
{
    if (photo.isFavorite)
        return false;
    if (photo.isScreenshot)
        return photo.date && now - *photo.date > screenshotLife;
    return photo.sharpness < PhotoQuality::blurThreshold;
}

} // namespace

std::vector<Indices> PhotoGrouper::duplicates(Photos photos)
{
    const Indices order = oldestFirst(photos);
    DisjointSets sets(photos.size());
    const auto compareWithLast = [&](size_t later, std::span<const size_t> earlier, size_t count) {
        for (const size_t i : earlier.last(std::min(count, earlier.size()))) {
            if (sets.root(i) != sets.root(later) && areDuplicates(photos[i], photos[later]))
                sets.link(later, i);
        }
    };

    // A copy made much later is no neighbour in time, but it shares at least a quarter of its hash.
    std::unordered_map<quint64, Indices> bands;
    for (size_t position = 0; position < order.size(); ++position) {
        const size_t i = order[position];
        compareWithLast(i, std::span(order).first(position), neighbours);
        for (quint64 band = 0; band < 4; ++band) {
            Indices &sharers = bands[band << 16 | (photos[i].hash >> 16 * band & 0xFFFF)];
            compareWithLast(i, sharers, bandDepth);
            sharers.push_back(i);
        }
    }

    std::vector<Indices> classes;
    std::unordered_map<size_t, size_t> classOfRoot;
    for (const size_t i : order) {
        const auto [entry, isNew] = classOfRoot.try_emplace(sets.root(i), classes.size());
        if (isNew)
            classes.emplace_back();
        classes[entry->second].push_back(i);
    }
    std::erase_if(classes, [](const Indices &members) { return members.size() < 2; });
    return classes;
}

std::vector<PhotoGroup> PhotoGrouper::group(Photos photos, Date now)
{
    std::vector<PhotoGroup> groups;
    Indices free = oldestFirst(photos);
    std::vector<bool> isUsed(photos.size());
    const auto take = [&](PhotoGroupKind kind, const std::vector<Indices> &sets, size_t fewest) {
        for (const Indices &set : sets) {
            if (set.size() < fewest)
                continue;
            std::vector<PhotoMetrics> members;
            members.reserve(set.size());
            for (const size_t i : set) {
                members.push_back(photos[i]);
                isUsed[i] = true;
            }
            groups.push_back(PhotoGroup::make(kind, std::move(members)));
        }
        std::erase_if(free, [&](size_t i) { return isUsed[i]; });
    };

    take(PhotoGroupKind::Duplicate, duplicates(photos), 2);
    take(PhotoGroupKind::Similar, bursts(photos, free), 2);
    take(PhotoGroupKind::Similar, runs(photos, free), 2);
    std::erase_if(free, [&](size_t i) { return !isPoor(photos[i], now); });
    take(PhotoGroupKind::Clutter, {free}, 1);
    return groups;
}

PhotoIDs PhotoGrouper::preselected(std::span<const PhotoGroup> groups)
{
    PhotoIDs ids;
    for (const PhotoGroup &group : groups) {
        for (const PhotoMetrics &photo : group.photos) {
            if (group.safety(photo) == Safety::Safe)
                ids.insert(photo.id);
        }
    }
    return ids;
}

float PhotoGrouper::distance(const FeaturePrint &first, const FeaturePrint &second)
{
    if (first.isEmpty() || first.size() != second.size())
        return std::numeric_limits<float>::max();
    const auto squaredGap = [](float a, float b) { return (a - b) * (a - b); };
    return std::sqrt(std::inner_product(first.begin(), first.end(), second.begin(), 0.0F, std::plus(), squaredGap));
}
