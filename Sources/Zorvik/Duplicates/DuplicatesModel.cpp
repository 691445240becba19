#include "Zorvik/Duplicates/DuplicatesModel.h"

#include "Zorvik/Support/Assign.h"
#include "Zorvik/Support/ProgressStream.h"
#include "ZorvikCore/Cleaning/Trasher.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikPlatform/Places.h"

namespace {

/// Each group is judged once more at the last moment, so it can move less than was confirmed but never more.
RemovalResult trashCopies(const DuplicateRow::List &rows, const DuplicateFinder::Selection &confirmed,
                          std::span<const Path> allowedRoots)
{
    const Trasher trasher = Trasher::standard();
    RemovalResult all;
    for (const DuplicateRow &row : rows) {
        if (!row.isOriginal())
            continue;
        RemovalResult result = trasher.trash(DuplicateFinder::removal(*row.group, confirmed), allowedRoots);
        std::ranges::move(result.removed, std::back_inserter(all.removed));
        std::ranges::move(result.failed, std::back_inserter(all.failed));
    }
    return all;
}

} // namespace

DuplicatesModel::DuplicatesModel(QObject *parent)
    : QObject(parent)
{
    connect(chosen, &ChosenFolders::changed, this, &DuplicatesModel::reset);
}

DuplicatesModel::~DuplicatesModel()
{
    m_search.request_stop();
}

void DuplicatesModel::reset()
{
    std::exchange(m_search, {}).request_stop();
    confirmation->cancel();
    publish({});
    setProgress({});
    assign(m_hasScanned, false, this, &DuplicatesModel::hasScannedChanged);
    setMessage({});
}

QmlTask DuplicatesModel::scan()
{
    reset();
    setProgress(L10n::tr("Empezando…"));
    const std::stop_token stop = m_search.get_token();
    ProgressStream stream(stop, [this](const QStringList &texts) {
        for (const QString &text : texts)
            setProgress(text);
    });
    DuplicateRow::List rows = co_await background(this, [folders = chosen->folders(), stop, &stream] {
        const DuplicateFinder finder(minimumSize, PathGuard(Places::userHome()));
        return DuplicateRow::listOf(finder.scan(folders, std::bind_front(&ProgressStream::send, &stream), stop));
    });
    if (stop.stop_requested())
        co_return;
    publish(std::move(rows));
    setProgress({});
    assign(m_hasScanned, true, this, &DuplicatesModel::hasScannedChanged);
}

void DuplicatesModel::setMarked(qint64 rowId, bool isMarked)
{
    const DuplicateRow *ticked = m_rows.find(rowId);
    if (!ticked)
        return;
    editRows([&, group = ticked->group](DuplicateRow &row) {
        row.needsCheck |= row.group == group;
        if (row.id == rowId)
            row.isMarked = isMarked;
    });
}

void DuplicatesModel::selectAllCopies()
{
    editRows([](DuplicateRow &row) {
        row.isMarked = !row.isOriginal();
        row.needsCheck = true;
    });
}

void DuplicatesModel::clearSelection()
{
    editRows([](DuplicateRow &row) { row.isMarked = row.wouldMove = row.needsCheck = false; });
}

QmlTask DuplicatesModel::askToTrash()
{
    editRows([](DuplicateRow &row) { row.needsCheck = true; }); // So that the button's amount agrees with the sheet.
    const std::stop_token stop = m_search.get_token();
    SharedItems items =
        co_await background(this, [rows = m_rows.rows()] { return shared(DuplicateRow::removal(rows)); });
    if (stop.stop_requested() || items.empty() || !m_progress.isEmpty())
        co_return;
    confirmation->ask(
        L10n::tr("¿Mover las copias a la Papelera?"),
        L10n::tr("De cada grupo se conserva al menos un archivo. Podrás recuperar lo demás desde la Papelera."),
        std::move(items), [this](SharedItems confirmed) { trash(std::move(confirmed)); });
}

QCoro::Task<> DuplicatesModel::trash(SharedItems confirmed)
{
    setProgress(L10n::tr("Moviendo a la Papelera…"));
    const auto [moved, message] =
        co_await background(this, [rows = m_rows.rows(), confirmed = std::move(confirmed), roots = chosen->folders()] {
            const RemovalResult result = trashCopies(rows, selectionOf(unshared(confirmed)), roots);
            return std::pair(selectionOf(result.removed), summary(result));
        });
    publish(DuplicateRow::without(m_rows.rows(), moved));
    checkMarks();
    setMessage(message);
    setProgress({});
}

void DuplicatesModel::editRows(const std::function<void(DuplicateRow &)> &edit)
{
    DuplicateRow::List rows = m_rows.rows();
    std::ranges::for_each(rows, edit);
    publish(std::move(rows));
    checkMarks();
}

QCoro::Task<> DuplicatesModel::checkMarks()
{
    // A newer check covers these rows too, since they go on needing one until an answer is taken.
    const int check = ++m_newestCheck;
    DuplicateRow::List unchecked;
    std::ranges::copy_if(m_rows.rows(), std::back_inserter(unchecked), &DuplicateRow::needsCheck);
    const auto moving = co_await background(
        this, [unchecked = std::move(unchecked)] { return selectionOf(DuplicateRow::removal(unchecked)); });
    if (check != m_newestCheck)
        co_return;

    DuplicateRow::List rows = m_rows.rows();
    for (DuplicateRow &row : rows) {
        if (std::exchange(row.needsCheck, false))
            row.wouldMove = row.isMarked && moving.contains(row.file().id);
    }
    publish(std::move(rows));
}

void DuplicatesModel::publish(DuplicateRow::List rows)
{
    m_totals = {};
    for (const DuplicateRow &row : rows) {
        m_totals.groups += row.isOriginal();
        m_totals.recoverable += row.isOriginal() ? 0 : row.size();
        m_totals.removalCount += row.wouldMove;
        m_totals.removalSize += row.wouldMove ? row.size() : 0;
    }
    m_rows.setRows(std::move(rows));
    Q_EMIT totalsChanged();
}

void DuplicatesModel::setProgress(const QString &progress)
{
    assign(m_progress, progress, this, &DuplicatesModel::progressChanged);
}

void DuplicatesModel::setMessage(const QString &message)
{
    assign(m_message, message, this, &DuplicatesModel::messageChanged);
}
