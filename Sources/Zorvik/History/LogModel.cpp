#include "Zorvik/History/LogModel.h"

#include "Zorvik/Support/Assign.h"
#include "Zorvik/Support/FilePanels.h"
#include "ZorvikCore/Text/Format.h"

using Format::DateStyle;
using Format::TimeStyle;

namespace {

template <typename Row>
std::vector<Row> newestFirst(const auto &oldestFirst)
{
    std::vector<Row> rows;
    rows.reserve(oldestFirst.size());
    for (const auto &value : oldestFirst | std::views::reverse)
        rows.push_back({value});
    return rows;
}

} // namespace

QString HistoryRow::when() const
{
    return Format::date(date, DateStyle::Abbreviated, TimeStyle::Shortened);
}

QString AttemptRow::caption() const
{
    const QString attempt = Format::date(date, DateStyle::Omitted, TimeStyle::Standard) + " · " + action;
    return failure ? attempt + L10n::tr(" · No se hizo: %@", *failure) : attempt;
}

LogModel::LogModel(QObject *parent)
    : QObject(parent)
{
    const auto records = RecoveryHistory::shared().records();
    m_totalBytes = RecoveryHistory::totalBytes(records);
    m_records.setRows(newestFirst<HistoryRow>(records));
    m_entries.setRows(newestFirst<AttemptRow>(DeletionLog::shared().entries()));
}

QmlTask LogModel::exportReport()
{
    if (const auto file = co_await chooseTextFile(this, L10n::tr("Informe Zorvik.txt")))
        saveReport(*file);
}

void LogModel::saveReport(const Path &file)
{
    const QString report = RecoveryHistory::report(RecoveryHistory::shared().records(), Dates::now());
    const auto saved = FileSystem::writeAtomically(file, report.toUtf8());
    const QString message = saved ? L10n::tr("Informe guardado.") : L10n::tr("No se pudo guardar: %@", saved.error());
    assign(m_message, message, this, &LogModel::messageChanged);
}
