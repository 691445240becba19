#include "Job.h"

#include "ZorvikCore/Photos/PhotoGrouper.h"
#include "ZorvikCore/Photos/PhotoLibraryService.h"

#include <QJsonArray>

#include <random>

namespace {

QJsonArray namesOf(const std::vector<PhotoGroup> &groups, PhotoGroupKind kind)
{
    QJsonArray lists;
    for (const PhotoGroup &group : groups) {
        if (group.kind != kind)
            continue;
        QJsonArray names;
        for (const PhotoMetrics &photo : group.photos)
            names.append(displayName(PhotoAsset::placeOf(photo.id)));
        lists.append(names);
    }
    return lists;
}

const Job photos("photos", "DIR", [](const char *folder) {
    const Stopwatch watch;
    const auto result = PhotoLibraryService::scan(PhotoLibrary(folder), std::nullopt, true, [](qint64, qint64) {});
    const auto groups = PhotoGrouper::group(result.photos, Dates::now());
    return QJsonObject{
        {"seconds", watch.seconds()},
        {"photos", qint64(result.photos.size())},
        {"skipped", result.skipped},
        {"duplicate", namesOf(groups, PhotoGroupKind::Duplicate)},
        {"similar", namesOf(groups, PhotoGroupKind::Similar)},
        {"clutter", namesOf(groups, PhotoGroupKind::Clutter)},
    };
});

/// A photo a minute. One in ten is a copy, and one in ten a screenshot, whose hashes are all the same.
const Job photoGroups("photo-groups", "N", [](const char *count) {
    const qsizetype printLength = featurePrint(QImage(1, 1, QImage::Format_RGB32)).size();
    std::mt19937_64 random; // The same records in every run.
    std::uniform_real_distribution<float> value(-0.1F, 0.1F);
    std::vector<PhotoMetrics> records(QByteArray(count).toULong());
    for (size_t i = 0; i < records.size(); ++i) {
        PhotoMetrics &record = records[i];
        if (i % 10 == 9) {
            record = records[random() % i];
        } else {
            record = {.width = 4000, .height = 3000, .sharpness = 300, .hash = i % 10 == 0 ? 1 : random()};
            std::generate_n(std::back_inserter(record.featurePrint), printLength, [&] { return value(random); });
            record.featurePrint.squeeze();
        }
        record.id = QString::number(i);
        record.date = Dates::reference + std::chrono::minutes(i);
    }

    const Stopwatch watch;
    const auto groups = PhotoGrouper::group(records, Dates::now());
    return QJsonObject{{"seconds", watch.seconds()}, {"groups", qint64(groups.size())}};
});

} // namespace
