#include "Zorvik/DiskMap/DiskMapModel.h"

#include "Zorvik/Support/Assign.h"
#include "Zorvik/Support/FilePanels.h"
#include "Zorvik/Support/ProgressStream.h"
#include "ZorvikCore/Cleaning/Trasher.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikPlatform/Places.h"

DiskMapModel::~DiskMapModel()
{
    m_scan.request_stop();
}

void DiskMapModel::start(const Path &folder)
{
    m_cache.clear();
    load({FolderEntry{{standardized(folder)}}});
}

void DiskMapModel::startAtHome()
{
    start(Places::userHome());
}

QmlTask DiskMapModel::startAtChosenFolder()
{
    if (const auto folder = co_await chooseFolder(this))
        start(*folder);
}

void DiskMapModel::open(qint64 rowId)
{
    const DiskRow *row = m_entries.find(rowId);
    if (!row)
        return;
    if (!row->isFolder())
        return highlight(rowId);
    std::vector<FolderEntry> path = m_path.rows();
    path.push_back({row->file()});
    load(std::move(path));
}

void DiskMapModel::highlight(qint64 rowId)
{
    assign(m_highlighted, rowId, this, &DiskMapModel::highlightedChanged);
}

int DiskMapModel::highlightedIndex() const
{
    const DiskRow *row = m_entries.find(m_highlighted);
    return row ? int(row - m_entries.rows().data()) : -1;
}

void DiskMapModel::go(int index)
{
    if (index >= 0 && index < m_path.count())
        load({m_path.rows().begin(), m_path.rows().begin() + index + 1});
}

void DiskMapModel::rescan()
{
    if (m_path.count() > 0)
        m_cache.erase(m_path.rows().back().key());
    load(m_path.rows());
}

void DiskMapModel::cancel()
{
    m_scan.request_stop();
    setScanning(false);
}

void DiskMapModel::askToTrash(qint64 rowId)
{
    const DiskRow *row = m_entries.find(rowId);
    if (!row)
        return;
    const DiskEntry entry = *row->entry;
    confirmation->ask(L10n::tr("¿Mover %@ a la Papelera?", entry.name()),
                      L10n::tr(entry.isFolder ? "Se moverá la carpeta con todo su contenido."
                                              : "Podrás recuperarlo desde la Papelera."),
                      shared({ScanItem{.url = entry.url, .size = entry.size}}),
                      [this, entry](const SharedItems &) { trash(entry); });
}

QCoro::Task<> DiskMapModel::trash(DiskEntry entry)
{
    if (m_path.count() == 0)
        co_return;
    const ScanItem item{.url = entry.url, .size = entry.size, .category = L10n::tr("Mapa del disco")};
    const RemovalResult result = co_await background(this, [item, root = m_path.rows().front().key()] {
        return Trasher::standard().trash(std::array{item}, std::array{root});
    });
    if (result.removed.empty()) {
        setMessage(L10n::tr("No se movió %@: %@", entry.name(), result.failed.front().reason));
        co_return;
    }

    m_cache.clear();
    std::vector<DiskRow> rows = m_entries.rows();
    std::erase_if(rows, [&](const DiskRow &row) { return row.entry->url.native() == entry.url.native(); });
    setEntries(std::move(rows));
    setMessage(summary(result));
}

void DiskMapModel::load(std::vector<FolderEntry> path)
{
    std::exchange(m_scan, {}).request_stop();
    m_path.setRows(std::move(path));
    setMessage({});
    highlight(0);
    if (m_path.count() == 0)
        return;

    setEntries({}); // Also before a cached listing, which is then shown from its top.
    const Path folder = m_path.rows().back().key();
    const auto cached = m_cache.find(folder);
    if (cached != m_cache.end())
        setEntries(cached->second);
    else
        measure(folder, m_scan.get_token());
    setScanning(cached == m_cache.end());
}

QCoro::Task<> DiskMapModel::measure(Path folder, std::stop_token stop)
{
    setProgress(L10n::tr("Midiendo…"));
    ProgressStream stream(stop, [this](const QStringList &texts) { setProgress(texts.last()); });
    std::vector<DiskRow> rows = co_await background(this, [folder, stop, &stream] {
        const auto report = [&stream](size_t finished, size_t listed) {
            stream.send(L10n::tr("Midiendo %lld de %lld…", finished, listed));
        };
        return DiskRow::listOf(DiskScanner::contents(folder, concurrency, report, stop));
    });
    if (stop.stop_requested())
        co_return;

    m_cache[folder] = rows;
    setEntries(std::move(rows));
    setScanning(false);
    if (m_entries.count() == 0)
        setMessage(L10n::tr("La carpeta está vacía o macOS no permite leerla."));
}

void DiskMapModel::setEntries(std::vector<DiskRow> rows)
{
    m_total = 0;
    for (const DiskRow &row : rows)
        m_total += row.size();
    m_entries.setRows(std::move(rows));
    Q_EMIT entriesChanged();
}

void DiskMapModel::setScanning(bool isScanning)
{
    assign(m_isScanning, isScanning, this, &DiskMapModel::isScanningChanged);
}

void DiskMapModel::setProgress(const QString &progress)
{
    assign(m_progress, progress, this, &DiskMapModel::progressChanged);
}

void DiskMapModel::setMessage(const QString &message)
{
    assign(m_message, message, this, &DiskMapModel::messageChanged);
}
