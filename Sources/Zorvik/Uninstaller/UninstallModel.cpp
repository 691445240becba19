#include "Zorvik/Uninstaller/UninstallModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Applications/OrphanScanner.h"
#include "ZorvikCore/Cleaning/PathGuard.h"
#include "ZorvikCore/Identity.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikPlatform/Desktop.h"
#include "ZorvikPlatform/Places.h"

namespace {

FileListModel *orphanList(QObject *parent)
{
    const OrphanScanner scanner(Places::userHome(), std::nullopt, [](const QString &bundleID) {
        return bundleID == applicationIdentifier || Desktop::knowsApplication(bundleID);
    });
    return new FileListModel(scanner.allowedRoots(), [scanner] { return scanner.scan(); }, parent);
}

} // namespace

UninstallModel::UninstallModel(QObject *parent, std::chrono::milliseconds timeToQuit)
    : QObject(parent)
    , list(new AppListModel(AppScanner(Places::userHome()), this))
    , orphans(orphanList(this))
    , m_timeToQuit(timeToQuit)
{
}

QCoro::Task<> UninstallModel::select(std::optional<InstalledApp> app)
{
    const int selection = ++m_newestSelection;
    m_current = app;
    m_isSearching = app.has_value();
    list->highlight(app ? app->url : Path());
    setFiles({});
    setMessage({});
    if (!app)
        co_return;

    const SharedItems found = co_await background(this, [scanner = list->scanner(), app = *app, apps = list->apps()] {
        return shared(PathGuard(scanner.home()).removable(scanner.files(app, *apps)));
    });
    if (selection != m_newestSelection)
        co_return;

    std::vector<ItemEntry> files = ItemEntry::listOf(found);
    for (ItemEntry &file : files)
        file.isMarked = file.item->safety != Safety::Review;
    m_isSearching = false;
    setFiles(std::move(files));
}

void UninstallModel::pick(const Location &bundle)
{
    if (const AppEntry *row = list->sortedApps()->find(bundle.path); row && !isCurrent(bundle.path))
        select(*row->app);
}

void UninstallModel::setMarked(qint64 rowId, bool isMarked)
{
    std::vector<ItemEntry> files = m_files.rows();
    if (const auto file = std::ranges::find(files, rowId, &ItemEntry::id); file != files.end())
        file->isMarked = isMarked;
    setFiles(std::move(files));
}

SharedItems UninstallModel::selectedItems() const
{
    SharedItems items;
    for (const ItemEntry &file : m_files.rows()) {
        if (file.isMarked)
            items.push_back(file.item);
    }
    return items;
}

void UninstallModel::setFiles(std::vector<ItemEntry> files)
{
    m_files.setRows(std::move(files));
    Q_EMIT selectionChanged();
}

void UninstallModel::setMessage(const QString &message)
{
    assign(m_message, message, this, &UninstallModel::messageChanged);
}
