#include "ZorvikCore/Photos/PhotoLibraryService.h"

#include "ZorvikCore/Photos/ImageAnalyzer.h"
#include "ZorvikCore/Photos/LookAlikes.h"
#include "ZorvikCore/Tasks/RaceDetector.h"
#include "ZorvikPlatform/Shutdown.h"

#include <QtConcurrentMap>

namespace {

using Absence = PhotoLibrary::Absence;
using Network = PhotoLibrary::Network;

constexpr int analysisSide = 1024;
constexpr int analysesAtOnce = 4;

struct Analysis {
    PhotoMetrics photo;
    bool wasDownloaded = false;
};

std::expected<Analysis, Absence> analyze(const PhotoLibrary &library, const QString &id, bool includeCloud,
                                         FaceDetector *detector)
{
    // Before the pixels, so that a photo which is rewritten in between is later seen to have changed.
    const auto asset = library.asset(id);
    if (!asset)
        return std::unexpected(Absence::Unreadable);

    auto picture = library.image(id, analysisSide, Network::Forbidden);
    const bool downloads = includeCloud && !picture && picture.error() == Absence::OnlyInCloud;
    if (downloads)
        picture = library.image(id, analysisSide, Network::Allowed);
    if (!picture)
        return std::unexpected(downloads ? Absence::Unreadable : picture.error());

    const auto faces = detector ? detector->faces(picture->image) : std::vector<Face>();
    const ImageAnalyzer::Result result = ImageAnalyzer::analyze(picture->image, faces);
    const PhotoMetrics photo{
        .id = id,
        .date = asset->date,
        .width = picture->fullSize.width(),
        .height = picture->fullSize.height(),
        .fileSize = asset->fileSize,
        .isFavorite = asset->isFavorite,
        .isEdited = asset->isEdited,
        .isScreenshot = asset->isScreenshot,
        .burstID = asset->burstID,
        .sharpness = result.sharpness,
        .faceQuality = result.faceQuality,
        .eyesOpen = result.eyesOpen,
        .smile = result.smile,
        .featurePrint = result.featurePrint,
        .hash = result.hash,
        .revision = asset->revision,
    };
    return Analysis{photo, downloads};
}

} // namespace

PhotoLibraryService::ScanResult PhotoLibraryService::scan(const PhotoLibrary &library, std::optional<size_t> limit,
                                                          bool includeCloud, const Progress &progress,
                                                          const std::stop_token &stop)
{
    std::stop_source ending;
    const auto end = [&ending] { ending.request_stop(); };
    const std::stop_callback onStop(stop, end);
    const std::stop_callback onShutdown(Shutdown::token(), end);

    const std::vector<PhotoAsset> assets = library.newest(limit, ending.get_token());
    const qint64 total = std::ssize(assets);
    auto detector = FaceDetector::create();

    ScanResult result{.photos = std::vector<PhotoMetrics>(assets.size())};
    std::mutex lock;
    qint64 done = 0;
    const auto analyzeAt = [&](size_t i) {
        if (ending.stop_requested())
            return;
        auto analysis = analyze(library, assets[i].id, includeCloud, detector.get());

        const std::scoped_lock guard(lock);
        if (analysis) {
            result.photos[i] = std::move(analysis->photo);
            result.downloaded += analysis->wasDownloaded;
        } else {
            ++result.skipped;
            result.onlyInCloud += analysis.error() == Absence::OnlyInCloud;
        }
        ++done;
        if (done % 10 == 0 || done == total)
            progress(done, total);
    };

    QThreadPool pool;
    pool.setMaxThreadCount(analysesAtOnce);
    for (size_t i = 0; i < assets.size(); ++i)
        pool.start(RaceDetector::Handed([&analyzeAt, i] { analyzeAt(i); }));
    pool.waitForDone();
    RaceDetector::takeOver();
    detector.reset();

    std::erase_if(result.photos, [](const PhotoMetrics &photo) { return photo.id.isEmpty(); });
    LookAlikes::tellApart(result.photos, library, analysisSide, includeCloud ? Network::Allowed : Network::Forbidden,
                          pool, ending.get_token());
    return result;
}

QImage PhotoLibraryService::preview(const PhotoLibrary &library, const QString &id, int side)
{
    return library.image(id, side, Network::Allowed).value_or(PictureFile()).image;
}
