#include "Zorvik/Junk/JunkModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Cleaning/Scanners/CacheScanner.h"
#include "ZorvikCore/Cleaning/Scanners/DeveloperScanner.h"
#include "ZorvikCore/Cleaning/Scanners/DownloadsScanner.h"
#include "ZorvikCore/Cleaning/Scanners/LogScanner.h"
#include "ZorvikCore/Storage/Settings.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/Format.h"
#include "ZorvikPlatform/Places.h"

namespace {

constexpr auto developerKey = "developerCaches";
constexpr qint64 largeDownload = 100'000'000;
constexpr qint64 oldDownloadDays = 90;

/// A list over a scanner of the user's home, whose scan takes `thresholds` and then the current date.
template <typename Scanner>
FileListModel *listOver(JunkModel *junk, auto... thresholds)
{
    const Scanner scanner(Places::userHome());
    auto *list =
        new FileListModel(scanner.allowedRoots(), [=] { return scanner.scan(thresholds..., Dates::now()); }, junk);
    QObject::connect(list, &FileListModel::isWorkingChanged, junk, &JunkModel::resultsChanged);
    return list;
}

} // namespace

JunkModel::JunkModel(QObject *parent)
    : QObject(parent)
    , caches(listOver<CacheScanner>(this))
    , downloads(listOver<DownloadsScanner>(this, largeDownload, oldDownloadDays))
    , developer(listOver<DeveloperScanner>(this))
    , m_logs(listOver<LogScanner>(this, m_logDays))
    , m_developerEnabled(Settings::standard().get<bool>(developerKey).value_or(false))
{
    connect(this, &JunkModel::tabChanged, this, &JunkModel::listChanged);
    connect(this, &JunkModel::logsChanged, this, &JunkModel::listChanged);
    connect(this, &JunkModel::logsChanged, this, &JunkModel::resultsChanged);
    connect(this, &JunkModel::developerEnabledChanged, this, &JunkModel::resultsChanged);
}

FileListModel *JunkModel::list() const
{
    return std::array{caches, m_logs, downloads, developer}.at(m_tab);
}

QList<FileListModel *> JunkModel::activeLists() const
{
    QList lists{caches, m_logs, downloads};
    return m_developerEnabled ? lists << developer : lists;
}

bool JunkModel::hasScanned() const
{
    return std::ranges::any_of(activeLists(), &FileListModel::hasScanned);
}

qint64 JunkModel::totalSize() const
{
    qint64 total = 0;
    for (const FileListModel *list : activeLists())
        total += list->totalSize();
    return total;
}

void JunkModel::setLogDays(int days)
{
    m_logDays = days;
    std::exchange(m_logs, listOver<LogScanner>(this, days))->retire();
    Q_EMIT logsChanged();
}

void JunkModel::setDeveloperEnabled(bool enabled)
{
    Settings::standard().set(developerKey, enabled);
    assign(m_developerEnabled, enabled, this, &JunkModel::developerEnabledChanged);
}

QmlTask JunkModel::measureTrash()
{
    m_trashSize = co_await background(this, [] { return DownloadsScanner(Places::userHome()).trashSize(); });
    m_trashChecked = true;
    Q_EMIT trashChanged();
}

QString JunkModel::trashSizeText() const
{
    return m_trashSize ? Format::fileSize(*m_trashSize) : QString();
}
