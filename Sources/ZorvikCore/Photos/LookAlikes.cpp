#include "ZorvikCore/Photos/LookAlikes.h"

#include "ZorvikCore/Photos/PhotoGrouper.h"
#include "ZorvikCore/Photos/SamePicture.h"
#include "ZorvikCore/Tasks/RaceDetector.h"

#include <QCache>
#include <QtConcurrentMap>

namespace {

/// A copy is nearest to its own original, however many pictures resemble both.
constexpr size_t mostCandidates = 3;

bool haveSameBytes(const Path &first, const Path &second)
{
    constexpr qint64 chunk = 256 * 1024;
    const auto a = File::open(first);
    const auto b = File::open(second);
    if (!a || !b || a->status().length != b->status().length)
        return false;
    for (qint64 offset = 0; offset < a->status().length; offset += chunk) {
        if (const auto bytes = a->read(offset, chunk); !bytes || bytes != b->read(offset, chunk))
            return false;
    }
    return true;
}

/// Remembers the last few pictures, since one original is compared with many copies.
class Comparer {
public:
    Comparer(const PhotoLibrary &library, int side, PhotoLibrary::Network network)
        : m_library(library)
        , m_side(side)
        , m_network(network)
    {
    }

    [[nodiscard]] bool areSame(const PhotoMetrics &first, const PhotoMetrics &second)
    {
        if (haveSameBytes(m_library.location(first.id), m_library.location(second.id)))
            return true;
        const QImage a = still(first.id);
        const QImage b = still(second.id);
        return !a.isNull() && !b.isNull() && showSamePicture(a, b);
    }

private:
    /// Null for an animation or a file of several pages, whose first picture says nothing of the others.
    QImage still(const QString &id)
    {
        if (!m_recent.contains(id)) {
            const auto picture = m_library.image(id, m_side, m_network);
            m_recent.insert(id, new QImage(picture && !picture->hasMoreFrames ? picture->image : QImage()));
        }
        return *m_recent[id];
    }

    const PhotoLibrary &m_library;
    int m_side;
    PhotoLibrary::Network m_network;
    QCache<QString, QImage> m_recent{mostCandidates + 1};
};

std::vector<const PhotoMetrics *> nearest(const std::vector<const PhotoMetrics *> &originals, const PhotoMetrics &photo)
{
    std::multimap<float, const PhotoMetrics *> byDistance;
    for (const PhotoMetrics *original : originals)
        byDistance.emplace(PhotoGrouper::distance(original->featurePrint, photo.featurePrint), original);
    std::vector<const PhotoMetrics *> found;
    std::ranges::copy(byDistance | std::views::values | std::views::take(mostCandidates), std::back_inserter(found));
    return found;
}

/// Compression adds false edges, and a small copy is measured at another scale. Left so, the worse file would often
/// score best, and the original be the one proposed for deletion.
void rateAsCopy(PhotoMetrics &copy, const PhotoMetrics &original, int side)
{
    const bool isSmall = copy.pixels() < original.pixels() && std::max(copy.width, copy.height) <= side;
    if (!isSmall && copy.sharpness > 1.15 * original.sharpness + 2)
        return; // It really is the sharper one.
    copy.sharpness = std::min(copy.sharpness, original.sharpness);
    copy.faceQuality = original.faceQuality;
    copy.eyesOpen = original.eyesOpen;
    copy.smile = original.smile;
}

} // namespace

void LookAlikes::tellApart(std::span<PhotoMetrics> photos, const PhotoLibrary &library, int side,
                           PhotoLibrary::Network network, QThreadPool &pool, const std::stop_token &stop)
{
    auto sets = PhotoGrouper::duplicates(photos);
    QtConcurrent::map(&pool, sets, RaceDetector::Handed([&](std::vector<size_t> &set) {
        // Every copy is compared with an original, never with another copy, so small differences cannot add up.
        std::ranges::stable_sort(set, std::greater(),
                                 [&](size_t i) { return std::pair(photos[i].pixels(), photos[i].fileSize); });
        Comparer comparer(library, side, network);
        std::vector<const PhotoMetrics *> originals;
        for (const size_t i : set) {
            PhotoMetrics &photo = photos[i];
            const auto candidates = nearest(originals, photo);
            const auto original = std::ranges::find_if(candidates, [&](const PhotoMetrics *candidate) {
                return !stop.stop_requested() && comparer.areSame(*candidate, photo);
            });
            if (original != candidates.end()) {
                photo.variant = (*original)->variant;
                rateAsCopy(photo, **original, side);
            } else {
                photo.variant = int(i) + 1;
                originals.push_back(&photo);
            }
        }
    })).waitForFinished();
    RaceDetector::takeOver();
}
