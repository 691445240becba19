#include "Zorvik/Uninstaller/AppListModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Identity.h"
#include "ZorvikCore/Tasks/Background.h"

namespace {

constexpr size_t mostMeasuredAtOnce = 4;

} // namespace

AppListModel::AppListModel(AppScanner scanner, QObject *parent)
    : QObject(parent)
    , m_scanner(std::move(scanner))
{
}

QCoro::Task<> AppListModel::load()
{
    auto apps = co_await background(this, [scanner = m_scanner] { return scanner.installedApps(); });
    std::erase_if(apps, [](const InstalledApp &app) { return app.bundleID == applicationIdentifier; });
    setApps(std::move(apps));
    co_await measure();
}

void AppListModel::setSortBySize(bool sortBySize)
{
    assign(m_sortBySize, sortBySize, this, &AppListModel::sortBySizeChanged);
    publish();
}

void AppListModel::highlight(const Path &bundle)
{
    m_highlighted = bundle;
    publish();
}

void AppListModel::remove(const Path &bundle)
{
    std::vector<InstalledApp> apps = *m_apps;
    std::erase_if(apps, [&](const InstalledApp &app) { return app.url == bundle; });
    setApps(std::move(apps));
}

void AppListModel::forgetFootprint(const Path &bundle)
{
    m_footprints.erase(bundle);
    publish();
}

/// Loads that overlap share one queue, so together they neither pass the limit nor measure anything twice.
QCoro::Task<> AppListModel::measure()
{
    m_pending.clear();
    for (const InstalledApp &app : *m_apps) {
        if (!m_footprints.contains(app.url) && !m_beingMeasured.contains(app.url))
            m_pending.push_back(app);
    }

    std::vector<QCoro::Task<>> workers;
    while (!m_pending.empty() && m_beingMeasured.size() < mostMeasuredAtOnce)
        workers.push_back(measurePending());
    for (QCoro::Task<> &worker : workers)
        co_await worker;
}

QCoro::Task<> AppListModel::measurePending()
{
    while (!m_pending.empty()) {
        const InstalledApp app = std::move(m_pending.front());
        m_pending.pop_front();

        m_beingMeasured.insert(app.url);
        const qint64 bytes = co_await background(
            this, [scanner = m_scanner, app, installed = m_apps] { return totalSize(scanner.files(app, *installed)); });
        m_beingMeasured.erase(app.url);
        m_footprints[app.url] = bytes;
        publish();
    }
}

void AppListModel::setApps(std::vector<InstalledApp> apps)
{
    if (std::exchange(m_hasLoaded, true) && apps == *m_apps)
        return;
    m_apps = std::make_shared<std::vector<InstalledApp>>(std::move(apps));
    publish();
    Q_EMIT appsChanged();
}

void AppListModel::publish()
{
    std::vector<AppEntry> rows;
    rows.reserve(m_apps->size());
    for (const InstalledApp &app : *m_apps) {
        const auto footprint = m_footprints.find(app.url.native());
        rows.push_back({
            .app = {m_apps, &app},
            .footprint = footprint == m_footprints.end() ? std::nullopt : std::optional(footprint->second),
            .isCurrent = app.url.native() == m_highlighted.native(),
        });
    }
    if (m_sortBySize)
        std::ranges::stable_sort(rows, std::greater(), [](const AppEntry &row) { return row.footprint.value_or(0); });
    m_rows.setRows(std::move(rows));
}
