#include "Job.h"

#include "Zorvik/Uninstaller/AppListModel.h"

namespace {

const Job apps("apps", "HOME", [](const char *home) {
    AppListModel model(AppScanner(home), nullptr);
    double listed = 0;

    const Stopwatch watch;
    QObject::connect(&model, &AppListModel::appsChanged, [&] { listed = watch.seconds(); });
    QCoro::waitFor(model.load());
    return QJsonObject{{"seconds", watch.seconds()}, {"listed", listed}, {"apps", model.sortedApps()->count()}};
});

} // namespace
