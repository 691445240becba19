#include "Zorvik/Monitoring/EnergyChart.h"

#include "Zorvik/Theme/Neon.h"
#include "ZorvikCore/Text/Format.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Unicode.h"

#include <QPainter>

#include <cmath>

namespace {

/// Above the plot stands the unit, below it the dates, and to its right the scale, as wide as its widest mark.
constexpr double unitRoom = 24;
constexpr double dateRoom = 20;
constexpr double scaleGap = 8;

} // namespace

/// Up to four round steps that reach the tallest bar.
struct EnergyChart::Scale {
    explicit Scale(double tallest)
    {
        const double least = std::clamp(tallest > 0 ? tallest : 0.1, 1e-4, 1e9) / 4;
        const double power = std::pow(10, std::floor(std::log10(least)));
        step = power * (least <= 2 * power ? 2 : least <= 5 * power ? 5 : 10);
        steps = int(std::ceil(4 * least / step));
        decimals = std::max(int(-std::floor(std::log10(step) + 0.01)), 0);
    }

    /// The figure at the line of that number, counted from the bottom.
    [[nodiscard]] QString mark(int line) const { return Format::grouped(step * line, line == 0 ? 0 : decimals); }

    double step;
    int steps;
    int decimals;
};

EnergyChart::EnergyChart(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &EnergyChart::changed, this, [this] { update(); });
}

void EnergyChart::paint(QPainter *painter)
{
    if (m_bars.isEmpty())
        return;
    painter->setFont(m_font);
    painter->setPen(m_textColor);
    const Scale scale(std::ranges::max(m_bars));
    const QFontMetricsF metrics(m_font, painter->device());
    double widest = metrics.horizontalAdvance("kWh");
    for (int mark = 0; mark <= scale.steps; ++mark)
        widest = std::max(widest, metrics.horizontalAdvance(scale.mark(mark)));
    const QRectF plot = boundingRect() - QMarginsF(0, unitRoom, scaleGap + std::ceil(widest), dateRoom);

    paintScale(*painter, plot, scale);
    paintDates(*painter, plot);
    paintBars(*painter, plot, scale);
}

void EnergyChart::paintScale(QPainter &painter, const QRectF &plot, const Scale &scale) const
{
    const QRectF label(plot.right() + scaleGap, 0, width() - plot.right() - scaleGap, 14);
    painter.drawText(label, Qt::AlignVCenter | Qt::TextDontClip, "kWh");
    for (int mark = 0; mark <= scale.steps; ++mark) {
        const double y = std::round(plot.bottom() - plot.height() * mark / scale.steps);
        painter.fillRect(QRectF(plot.left(), y, plot.width(), 1), m_lineColor);
        painter.drawText(label.translated(0, y - label.height() / 2), Qt::AlignVCenter | Qt::TextDontClip,
                         scale.mark(mark));
    }
}

/// Every day of a week, every week of a month, every month of a year.
void EnergyChart::paintDates(QPainter &painter, const QRectF &plot) const
{
    const qsizetype count = m_bars.size();
    const bool marksMonths = count > 62;
    const QString fields = marksMonths ? "MMM" : count > 7 ? "MMMd" : "Ed";
    const QDate today = QDate::currentDate();

    for (qsizetype bar = 0; bar < count; ++bar) {
        const qsizetype age = count - 1 - bar;
        const QDate day = today.addDays(-age);
        if (marksMonths ? day.day() != 15 : count > 7 && age % 7 != 0)
            continue;
        const QString text = Unicode::formatDate(Dates::fromDateTime(day.startOfDay()), fields, L10n::locale());
        const double width = painter.fontMetrics().horizontalAdvance(text);
        const double centre = plot.left() + plot.width() * (double(bar) + 0.5) / double(count);
        painter.drawText(QPointF(std::max(centre - width / 2, 0.0), height() - 3), text);
    }
}

void EnergyChart::paintBars(QPainter &painter, const QRectF &plot, const Scale &scale) const
{
    const double slot = plot.width() / double(m_bars.size());
    const double width = slot < 4 ? slot : std::min(0.7 * slot, 56.0);
    const double radius = slot < 4 ? 0 : 3;

    QLinearGradient fill(0, 0, 0, 1);
    fill.setCoordinateMode(QGradient::ObjectMode);
    fill.setStops({{0, m_color}, {1, faded(m_color, 0.55)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    for (qsizetype bar = 0; bar < m_bars.size(); ++bar) {
        if (m_bars[bar] <= 0)
            continue;
        const double height = std::clamp(plot.height() * m_bars[bar] / (scale.step * scale.steps), 1.0, plot.height());
        const double left = plot.left() + slot * double(bar) + (slot - width) / 2;
        const QRectF shape(QPointF(std::round(left), plot.bottom() - height),
                           QPointF(std::round(left + width), plot.bottom()));
        painter.drawRoundedRect(shape, radius, radius);
    }
}
