#include "Zorvik/Theme/AppBackground.h"

#include "Zorvik/Theme/Neon.h"

#include <QPainter>
#include <QPainterPath>

AppBackground::AppBackground(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setOpaquePainting(true);
}

void AppBackground::paint(QPainter *painter)
{
    QLinearGradient night(0, 0, 0, height());
    night.setStops({{0, Neon::midnight}, {1, Neon::obsidian}});
    painter->fillRect(boundingRect(), night);

    paintLight(*painter, {0.3 * width(), 0.15 * height()}, 520, faded(Neon::blue, 0.16));
    paintLight(*painter, {width(), height()}, 460, faded(Neon::violet, 0.10));
    paintTraces(*painter);
}

void AppBackground::paintLight(QPainter &painter, QPointF centre, double radius, const QColor &color) const
{
    constexpr double coreRadius = 10;
    QRadialGradient light(centre, radius);
    light.setStops({{coreRadius / radius, color}, {1, faded(color, 0)}});
    painter.fillRect(QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)) & boundingRect(), light);
}

void AppBackground::paintTraces(QPainter &painter) const
{
    QPainterPath lines;
    QPainterPath dots;
    dots.setFillRule(Qt::WindingFill);
    for (int row = 0; 70 + 118 * row < height(); ++row) {
        const double y = 70 + 118 * row;
        const double indent = 137 * row % 311;
        const double length = 90 + 53 * row % 140;
        for (const double bend : {indent + length, width() - indent}) {
            lines.addPolygon(QPolygonF({{bend - length, y}, {bend, y}, {bend + 22, y + 22}}));
            dots.addEllipse(bend + 20, y + 20, 4, 4);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(lines, QPen(faded(Neon::cyan, 0.05), 1));
    painter.fillPath(dots, faded(Neon::cyan, 0.14));
}
