#include "Zorvik/Theme/AppBackground.h"

#include "Zorvik/Theme/Neon.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace {

/// At a quarter of the size, since no two neighbouring pixels differ by more than a shade.
QImage nightSky(QSizeF size)
{
    constexpr double scale = 0.25;
    QImage image((size * scale).toSize().expandedTo({1, 1}), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(image.width() / size.width(), image.height() / size.height());
    const QRectF bounds({}, size);

    QLinearGradient night(bounds.topLeft(), bounds.bottomLeft());
    night.setStops({{0, Neon::midnight}, {1, Neon::obsidian}});
    painter.fillRect(bounds, night);

    const auto addLight = [&](QPointF centre, double radius, const QColor &color) {
        constexpr double coreRadius = 10;
        QRadialGradient light(centre, radius);
        light.setStops({{coreRadius / radius, color}, {1, faded(color, 0)}});
        painter.fillRect(bounds, light);
    };
    addLight({0.3 * size.width(), 0.15 * size.height()}, 520, faded(Neon::blue, 0.16));
    addLight(bounds.bottomRight(), 460, faded(Neon::violet, 0.10));
    return image;
}

void paintTraces(QPainter &painter, QSizeF size)
{
    QPainterPath lines;
    QPainterPath dots;
    dots.setFillRule(Qt::WindingFill);
    for (int row = 0; 70 + 118 * row < size.height(); ++row) {
        const double y = 70 + 118 * row;
        const double indent = 137 * row % 311;
        const double length = 90 + 53 * row % 140;
        for (const double bend : {indent + length, size.width() - indent}) {
            lines.addPolygon(QPolygonF({{bend - length, y}, {bend, y}, {bend + 22, y + 22}}));
            dots.addEllipse(bend + 20, y + 20, 4, 4);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(lines, QPen(faded(Neon::cyan, 0.05), 1));
    painter.fillPath(dots, faded(Neon::cyan, 0.14));
}

QImage backdrop(QSizeF size, double density)
{
    QImage image = nightSky(size).scaled((size * density).toSize().expandedTo({1, 1}));
    QPainter painter(&image);
    painter.scale(density, density);
    paintTraces(painter, size);
    return image;
}

} // namespace

AppBackground::AppBackground(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void AppBackground::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    // The first picture, the largest of the first frame, is started as soon as there is a size to paint, long before
    // that frame. Later ones wait for the item to be polished, once for all the changes of a frame.
    if (window() && m_picture.isEmpty())
        paint();
    else
        polish();
}

void AppBackground::updatePolish()
{
    paint();
}

void AppBackground::paint()
{
    m_picture.start(boundingRect(), [size = size(), density = window()->effectiveDevicePixelRatio()] {
        return backdrop(size, density);
    });
    update();
}

QSGNode *AppBackground::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    return m_picture.updateNode(*this, oldNode);
}
