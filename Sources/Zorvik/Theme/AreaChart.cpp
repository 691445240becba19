#include "Zorvik/Theme/AreaChart.h"

#include "Zorvik/Theme/Neon.h"

#include <QPainter>

namespace {

QVariantList valuesOf(const QVariant &series)
{
    return series.toMap().value("values").value<QVariantList>();
}

} // namespace

AreaChart::AreaChart(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &AreaChart::changed, this, [this] { update(); });
}

void AreaChart::paint(QPainter *painter)
{
    double top = std::max(m_floor, 0.0);
    for (const QVariant &series : std::as_const(m_series)) {
        for (const QVariant &value : valuesOf(series))
            top = std::max(top, value.toDouble());
    }
    for (const QVariant &series : std::as_const(m_series))
        paintCurve(*painter, valuesOf(series), series.toMap().value("color").value<QColor>(), top);
}

void AreaChart::paintCurve(QPainter &painter, const QVariantList &values, const QColor &color, double top) const
{
    if (values.size() < 2)
        return;
    constexpr double margin = 2;
    const double step = width() / std::max(m_capacity - 1, 1);

    QPolygonF line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const double fraction = top > 0 ? std::clamp(values[i].toDouble() / top, 0.0, 1.0) : 0;
        line << QPointF(width() - step * double(values.size() - 1 - i),
                        height() - margin - (height() - 2 * margin) * fraction);
    }

    QLinearGradient fill(0, 0, 0, height());
    fill.setStops({{0, faded(color, 0.35)}, {1, faded(color, 0.02)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPolygon(QPolygonF(line) << QPointF(width(), height()) << QPointF(line.first().x(), height()),
                        Qt::WindingFill);

    for (const auto &[opacity, thickness] : {std::pair(0.25, 4.0), std::pair(1.0, 1.4)}) {
        painter.setPen(QPen(faded(color, opacity), thickness, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPolyline(line);
    }
}
