#include "Zorvik/Monitoring/EnergyHistory.h"

#include "Zorvik/Monitoring/Figures.h"
#include "ZorvikCore/Text/L10n.h"

using namespace std::chrono_literals;

namespace {

QString hours(EnergyLog::Seconds measured)
{
    if (measured < 1min)
        return L10n::tr("menos de 1 min");
    if (measured < 1h)
        return QString::number(int(measured / 1min)) + " min";
    return Format::decimal(measured / 1h, 1) + " h";
}

} // namespace

QString formatEnergy(double kWh)
{
    return Format::grouped(kWh, kWh < 0.1 ? 4 : 2) + " kWh";
}

QString EnergyRow::day() const
{
    return Format::date(date, Format::DateStyle::Abbreviated);
}

QString EnergyRow::detail() const
{
    return L10n::tr("%@ · medido: %@", formatEnergy(kWh), hours(measured));
}

void EnergyHistory::setModel(EnergyModel *model)
{
    m_model = model;
    connect(model, &EnergyModel::logChanged, this, &EnergyHistory::update);
    connect(model, &EnergyModel::wattsChanged, this, &EnergyHistory::update);
    update();
}

void EnergyHistory::setRange(int range)
{
    m_range = range;
    update();
}

void EnergyHistory::update()
{
    if (!m_model)
        return;
    const EnergyLog &log = m_model->log();
    const Date now = Dates::now();

    m_draw = m_model->watts().transform(Figures::watts).value_or(L10n::tr("No disponible en este equipo"));
    m_today = formatEnergy(log.total(1, now));
    m_week = formatEnergy(log.total(7, now));
    m_month = formatEnergy(log.total(30, now));
    m_isEmpty = log.days().empty();
    showPeriod(log, Dates::toDateTime(now));
    Q_EMIT changed();
}

void EnergyHistory::showPeriod(const EnergyLog &log, const QDateTime &now)
{
    const Date start = Dates::fromDateTime(now.addDays(-m_range));
    const QDate firstDay = now.date().addDays(1 - m_range);

    std::vector<EnergyRow> rows;
    m_bars.fill(0, m_range);
    for (qint64 place = std::ssize(log.days()) - 1; place >= 0; --place) {
        const EnergyLog::Day &day = log.days()[place];
        if (day.date <= start)
            continue;
        rows.push_back({day, place});
        if (const qint64 bar = firstDay.daysTo(Dates::toDateTime(day.date).date()); bar >= 0 && bar < m_range)
            m_bars[bar] += day.kWh;
    }
    m_days.setRows(std::move(rows));
}
