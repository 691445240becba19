#include "Job.h"

#include "ZorvikCore/Cleaning/RecoveryHistory.h"
#include "ZorvikCore/Cleaning/Trasher.h"
#include "ZorvikCore/Disk/FileSizer.h"
#include "ZorvikPlatform/Places.h"

#include <fstream>

namespace {

const Job size("size", "DIR", [](const char *folder) {
    const Stopwatch watch;
    const qint64 bytes = FileSizer::size(folder);
    return QJsonObject{{"seconds", watch.seconds()}, {"bytes", bytes}};
});

const Job trash("trash", "N", [](const char *count) {
    const Path folder = Places().folder(Place::Caches);
    std::filesystem::create_directories(folder);
    std::vector<ScanItem> items;
    for (int i = QByteArray(count).toInt(); i > 0; --i) {
        const Path file = folder / std::to_string(i);
        std::ofstream(file) << i;
        items.push_back({.url = file, .size = FileSizer::size(file), .category = L10n::tr("Caché")});
    }
    DeletionLog::shared().keepHistory(RecoveryHistory::shared());

    const Stopwatch watch;
    const RemovalResult result = Trasher::standard().trash(items, std::array{folder});
    return QJsonObject{{"seconds", watch.seconds()}, {"moved", qint64(result.removed.size())}};
});

} // namespace
