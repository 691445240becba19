#include "Showcase.h"

#include "Zorvik/Junk/FileListModel.h"
#include "Zorvik/Shell/Section.h"
#include "ZorvikPlatform/Places.h"

namespace {

const Job list("list", "N", [](const char *argument) {
    FileListModel model({}, [count = QByteArray(argument).toInt()] {
        std::vector<ScanItem> items;
        items.reserve(size_t(count));
        for (int i = 0; i < count; ++i) {
            items.push_back({Places::userHome() / "Library/Logs" / (std::to_string(i) + ".log"), 4096,
                             L10n::tr("Registro"), Dates::now(), Safety::Safe,
                             L10n::tr("Más de %lld días de antigüedad", 30)});
        }
        return items;
    });
    Showcase page("Junk/FileListPage.qml", {{"model", QVariant::fromValue(&model)}, {"section", Section::Temporary}});

    const double show = page.longestStall([&] { model.scan(); }, [&] { return model.hasScanned(); });
    const double scroll = page.longestScrollFrame(120, 40);
    const double selectAll = page.longestStall([&] { model.selectAll(); });
    const double sheet = page.longestStall([&] { model.askToTrash(); });
    return QJsonObject{{"seconds", std::max({show, selectAll, sheet})},
                       {"show", show},
                       {"scrollFrame", scroll},
                       {"selectAll", selectAll},
                       {"sheet", sheet}};
});

} // namespace
