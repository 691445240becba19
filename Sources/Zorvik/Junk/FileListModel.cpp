#include "Zorvik/Junk/FileListModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Cleaning/Scanners/LargeFileScanner.h"
#include "ZorvikCore/Cleaning/Scanners/TempScanner.h"
#include "ZorvikCore/Cleaning/Trasher.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikPlatform/Places.h"

namespace {

SharedItems itemsOf(std::ranges::input_range auto &&entries)
{
    SharedItems items;
    for (const ItemEntry &entry : entries)
        items.push_back(entry.item);
    return items;
}

} // namespace

FileListModel::FileListModel(std::vector<Path> allowedRoots, Scanner scanner, QObject *parent)
    : QObject(parent)
    , m_scanner(std::move(scanner))
    , m_allowedRoots(std::move(allowedRoots))
{
}

FileListModel *FileListModel::temporary(QObject *parent)
{
    const TempScanner scanner(Places::temporaryFolder(), std::chrono::days(1));
    return new FileListModel(scanner.allowedRoots(), [scanner] { return scanner.scan(Dates::now()); }, parent);
}

FileListModel *FileListModel::largeFiles(QObject *parent)
{
    const LargeFileScanner scanner(Places::userHome());
    return new FileListModel(scanner.allowedRoots(), [scanner] { return scanner.scan(100'000'000); }, parent);
}

void FileListModel::retire()
{
    confirmation->cancel();
    if (m_isWorking)
        connect(this, &FileListModel::isWorkingChanged, this, &QObject::deleteLater);
    else
        deleteLater();
}

QmlTask FileListModel::scan()
{
    setWorking(true);
    setMessage({});
    m_entries = co_await background(this, [scanner = m_scanner] {
        return ItemEntry::listOf(shared(PathGuard(Places::userHome()).removable(scanner())));
    });
    publish();
    assign(m_hasScanned, true, this, &FileListModel::hasScannedChanged);
    setWorking(false);
}

void FileListModel::askToTrash()
{
    confirmation->ask(L10n::tr("¿Mover a la Papelera?"),
                      L10n::tr("Podrás recuperarlos desde la Papelera. El espacio se libera al vaciarla."),
                      selectedItems(), [this](SharedItems confirmed) { trash(std::move(confirmed)); });
}

QCoro::Task<> FileListModel::trash(SharedItems items)
{
    setWorking(true);
    const auto [moved, message] = co_await background(this, [items = std::move(items), roots = m_allowedRoots] {
        const RemovalResult result = Trasher::standard().trash(unshared(items), roots);
        std::unordered_set<std::string> moved;
        for (const ScanItem &item : result.removed)
            moved.insert(item.url);
        return std::pair(std::move(moved), summary(result));
    });
    std::erase_if(m_entries, [&](const ItemEntry &entry) { return moved.contains(entry.item->url.native()); });
    publish();
    setMessage(message);
    setWorking(false);
}

void FileListModel::setMarked(qint64 rowId, bool isMarked)
{
    if (const auto entry = std::ranges::find(m_entries, rowId, &ItemEntry::id); entry != m_entries.end())
        entry->isMarked = isMarked;
    publish();
}

void FileListModel::selectAll()
{
    select([](const ScanItem &) { return true; });
}

void FileListModel::selectRecommended()
{
    select([](const ScanItem &item) { return item.safety == Safety::Safe; });
}

void FileListModel::clearSelection()
{
    select([](const ScanItem &) { return false; });
}

void FileListModel::setFilter(Filter filter)
{
    m_filter = std::move(filter);
    publish();
}

SharedItems FileListModel::items() const
{
    return itemsOf(m_entries);
}

SharedItems FileListModel::selectedItems() const
{
    return itemsOf(m_visible.rows() | std::views::filter(&ItemEntry::isMarked));
}

void FileListModel::select(const Filter &isWanted)
{
    for (ItemEntry &entry : m_entries)
        entry.isMarked = isWanted(*entry.item) && isVisible(entry);
    publish();
}

void FileListModel::publish()
{
    std::vector<ItemEntry> visible;
    visible.reserve(m_entries.size());
    m_totals = {};
    for (const ItemEntry &entry : m_entries) {
        if (!isVisible(entry))
            continue;
        visible.push_back(entry);
        m_totals.size += entry.item->size;
        m_totals.selectedSize += entry.isMarked ? entry.item->size : 0;
        m_totals.selectedCount += entry.isMarked;
        m_totals.hasRecommended |= entry.item->safety == Safety::Safe;
    }
    m_visible.setRows(std::move(visible));
    Q_EMIT itemsChanged();
}

void FileListModel::setWorking(bool isWorking)
{
    assign(m_isWorking, isWorking, this, &FileListModel::isWorkingChanged);
}

void FileListModel::setMessage(const QString &message)
{
    assign(m_message, message, this, &FileListModel::messageChanged);
}
