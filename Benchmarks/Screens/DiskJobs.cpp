#include "Showcase.h"

#include "Zorvik/DiskMap/DiskMapModel.h"
#include "Zorvik/Duplicates/DuplicatesModel.h"

namespace {

const Job diskMap("diskmap", "DIR", [](const char *folder) {
    DiskMapModel model;
    Showcase page("DiskMap/DiskMapView.qml", {{"model", QVariant::fromValue(&model)}});

    const double show = page.longestStall([&] { model.start(folder); }, [&] { return !model.isScanning(); });
    const double scroll = page.longestScrollFrame(120, 40);
    const double select = page.longestStall([&] { model.highlight(model.entries()->rows().back().id); });
    return QJsonObject{
        {"seconds", std::max(show, select)}, {"show", show}, {"scrollFrame", scroll}, {"select", select}};
});

const Job duplicates("duplicates", "DIR", [](const char *folder) {
    DuplicatesModel model;
    if (const auto added = model.chosen->add(folder); !added)
        qFatal("%s", qPrintable(added.error()));
    Showcase page("Duplicates/DuplicatesView.qml", {{"model", QVariant::fromValue(&model)}});

    const double show = page.longestStall([&] { model.scan(); }, [&] { return model.hasScanned(); });
    const double scroll = page.longestScrollFrame(120, 40);
    const double selectAll =
        page.longestStall([&] { model.selectAllCopies(); }, [&] { return model.removalCount() > 0; });
    const int all = model.removalCount();
    const double tick = page.longestStall([&] { model.setMarked(model.rows()->rows()[1].id, false); },
                                          [&] { return model.removalCount() < all; });
    return QJsonObject{{"seconds", std::max({show, selectAll, tick})},
                       {"show", show},
                       {"scrollFrame", scroll},
                       {"selectAll", selectAll},
                       {"tick", tick}};
});

} // namespace
