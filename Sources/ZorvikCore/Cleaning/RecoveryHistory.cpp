#include "ZorvikCore/Cleaning/RecoveryHistory.h"

#include "ZorvikCore/Storage/Json.h"
#include "ZorvikCore/Text/Format.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikCore/Text/Trim.h"
#include "ZorvikPlatform/Places.h"

#include <ranges>

using namespace Qt::StringLiterals;
using Record = RecoveryHistory::Record;

namespace {

constexpr std::chrono::seconds mergeWindow(600);

/// The stored figures are whatever the file says, so their sums must not overflow.
void addTo(qint64 &sum, qint64 amount)
{
    if (qAddOverflow(sum, amount, &sum))
        sum = amount > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

void absorb(Record &sum, const Record &record)
{
    addTo(sum.count, record.count);
    addTo(sum.bytes, record.bytes);
}

Record sumOf(std::span<const Record> records)
{
    Record sum;
    for (const Record &record : records)
        absorb(sum, record);
    return sum;
}

/// One sum for each category, largest first.
std::vector<Record> byCategory(std::span<const Record> records)
{
    std::vector<Record> sums;
    for (const Record &record : records) {
        if (const auto sum = std::ranges::find(sums, record.category, &Record::category); sum != sums.end())
            absorb(*sum, record);
        else
            sums.push_back(record);
    }
    std::ranges::stable_sort(sums, std::greater(), &Record::bytes);
    return sums;
}

} // namespace

std::optional<Record> Record::fromJson(const QJsonValue &json)
{
    Json::Fields fields(json);
    return fields.checked(Record{
        .id = fields.required<QUuid>(u"id"),
        .date = fields.required<Date>(u"date"),
        .category = fields.required<QString>(u"category"),
        .count = fields.required<qint64>(u"count"),
        .bytes = fields.required<qint64>(u"bytes"),
    });
}

QJsonValue Record::toJson() const
{
    return QJsonObject{
        {"id", Json::from(id)}, {"date", Json::from(date)}, {"category", category}, {"count", count}, {"bytes", bytes},
    };
}

RecoveryHistory &RecoveryHistory::shared()
{
    static RecoveryHistory history(Places().folder(Place::OwnFiles) / "history.json");
    return history;
}

RecoveryHistory::RecoveryHistory(Path file)
    : m_file(std::move(file))
    , m_storage(m_file.load(Json::decode<std::vector<Record>>).value_or(std::vector<Record>()))
{
}

std::vector<Record> RecoveryHistory::records() const
{
    const std::scoped_lock lock(m_lock);
    return m_storage;
}

void RecoveryHistory::add(const QString &category, qint64 bytes, Date moment)
{
    const Record removal{QUuid::createUuid(), moment, category, 1, bytes};

    const std::scoped_lock lock(m_lock);
    const auto burst = std::find_if(m_storage.rbegin(), m_storage.rend(), [&](const Record &record) {
        return record.category == category && std::chrono::abs(record.date - moment) < mergeWindow;
    });
    if (burst != m_storage.rend())
        absorb(*burst, removal);
    else
        m_storage.push_back(removal);
    save();
}

QString RecoveryHistory::shortCategory(const QString &category)
{
    const QStringList pieces = QString(category).replace(u'·', u':').split(u':', Qt::SkipEmptyParts);
    return trimmedSpaces(pieces.isEmpty() ? L10n::tr("Otros") : pieces.first());
}

qint64 RecoveryHistory::totalBytes(std::span<const Record> records)
{
    return sumOf(records).bytes;
}

QString RecoveryHistory::report(std::span<const Record> records, Date now)
{
    using namespace Format;
    const Record total = sumOf(records);

    QStringList lines{
        L10n::tr("Informe de limpieza de Zorvik"),
        "Generado: " + date(now, DateStyle::Long, TimeStyle::Shortened),
        {},
        L10n::tr("Total: %@ en %lld elementos (%lld bytes)", fileSize(total.bytes), total.count, total.bytes),
        {},
        L10n::tr("Por tipo:"),
    };
    for (const Record &sum : byCategory(records))
        lines << "  " + sum.category + ": " + fileSize(sum.bytes) + ", " + QString::number(sum.count) + " elementos";
    lines << QString() << u"Limpiezas:"_s;
    for (const Record &record : records | std::views::reverse) {
        lines << "  " + date(record.date, DateStyle::Abbreviated, TimeStyle::Shortened) + "  " + record.category + ": "
                + QString::number(record.count) + " elementos, " + fileSize(record.bytes) + " ("
                + QString::number(record.bytes) + " bytes)";
    }
    lines << QString() << L10n::tr("Lo movido a la Papelera libera espacio cuando la vacías.");
    return lines.join(u'\n') + u'\n';
}

void RecoveryHistory::save()
{
    QJsonArray json;
    for (const Record &record : m_storage)
        json.append(record.toJson());
    m_file.save(Json::serialize(json));
}
