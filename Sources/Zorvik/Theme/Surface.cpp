#include "Zorvik/Theme/Surface.h"

#include "Zorvik/Theme/Neon.h"

#include <QPainter>
#include <QQuickWindow>

#include <array>
#include <cmath>
#include <numbers>

namespace {

/// Fades as the edge of a blurred shape does, from `inward` inside the circle to `spread` outside it.
QImage glowOfCircle(int radius, int spread, double inward, const QColor &color)
{
    const double sigma = 0.35 * spread;
    const int centre = radius + spread;
    QImage image(2 * centre + 1, 2 * centre + 1, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y <= centre; ++y) {
        for (int x = 0; x <= centre; ++x) {
            const double distance = std::hypot(x, y) - radius - 0.5;
            const double strength =
                distance < -inward - 0.25 ? 0 : std::erfc(distance / (sigma * std::numbers::sqrt2)) / 2;
            const QRgb pixel = qPremultiply(faded(color, strength).rgba());
            for (const int row : {centre - y, centre + y}) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
                line[centre - x] = line[centre + x] = pixel;
            }
        }
    }
    return image;
}

} // namespace

/// What a surface looks like, copied out of it so that it can be painted on another thread.
struct Surface::Look {
    QSizeF size;
    double radius;
    Direction direction;
    QColor baseColor;
    QList<QColor> colors;
    QList<QColor> borderColors;
    QColor glowColor;
    double glowRadius;
    double glowOffset;

    [[nodiscard]] int reach() const
    {
        return glowColor.alpha() > 0 && glowRadius > 0 ? int(std::ceil(2 * glowRadius + glowOffset)) : 0;
    }

    void paint(QPainter &painter) const
    {
        const QRectF bounds({}, size);
        const double corner = std::min({radius, size.width() / 2, size.height() / 2});
        paintGlow(painter, corner);

        painter.setPen(Qt::NoPen);
        for (const QBrush &fill : {baseColor.alpha() > 0 ? QBrush(baseColor) : QBrush(), gradient(colors)}) {
            painter.setBrush(fill);
            painter.drawRoundedRect(bounds, corner, corner);
        }

        if (!borderColors.isEmpty()) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(gradient(borderColors), 1));
            painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), corner - 0.5, corner - 0.5);
        }
    }

    /// The glow of a circle, cut in nine and stretched around the shape. None stays under the shape, which may be
    /// glass.
    void paintGlow(QPainter &painter, double corner) const
    {
        if (reach() == 0)
            return;
        const QRectF bounds({}, size);
        const int spread = int(std::ceil(2 * glowRadius));
        const int cut = int(corner) + spread;
        const QImage tile = glowOfCircle(int(corner), spread, glowOffset, glowColor);
        const QRect outer = bounds.translated(0, glowOffset).toRect().adjusted(-spread, -spread, spread, spread);

        const std::array cuts{0, cut, cut + 1, tile.width()};
        const std::array xs{0, cut, outer.width() - cut, outer.width()};
        const std::array ys{0, cut, outer.height() - cut, outer.height()};
        const auto piece = [](const auto &columns, const auto &rows, int i) {
            return QRect(QPoint(columns[i % 3], rows[i / 3]), QPoint(columns[i % 3 + 1] - 1, rows[i / 3 + 1] - 1));
        };
        for (const int i : {0, 1, 2, 3, 5, 6, 7, 8}) {
            if (const QRect target = piece(xs, ys, i); target.isValid())
                painter.drawImage(target.translated(outer.topLeft()), tile, piece(cuts, cuts, i));
        }

        if (glowOffset > 0) {
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawRoundedRect(bounds, corner, corner);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
    }

    [[nodiscard]] QBrush gradient(const QList<QColor> &stops) const
    {
        if (stops.size() < 2)
            return stops.isEmpty() ? QBrush() : QBrush(stops.first());
        QLinearGradient gradient(0, 0, direction == Vertical ? 0 : size.width(),
                                 direction == Horizontal ? 0 : size.height());
        for (qsizetype i = 0; i < stops.size(); ++i)
            gradient.setColorAt(double(i) / double(stops.size() - 1), stops[i]);
        return gradient;
    }
};

Surface::Surface(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Surface::changed, this, &QQuickItem::polish);
    connect(this, &Surface::visibleChanged, this, &QQuickItem::polish);
}

void Surface::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void Surface::updatePolish()
{
    if (!isVisible())
        return;
    const Look look = this->look();
    const int margin = look.reach();
    const QRectF rect(-margin, -margin, std::ceil(width()) + 2 * margin, std::ceil(height()) + 2 * margin);
    m_picture.start(rect, window()->effectiveDevicePixelRatio(), [look](QPainter &painter) { look.paint(painter); });
    update();
}

QSGNode *Surface::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    return m_picture.updateNode(*this, oldNode);
}

Surface::Look Surface::look() const
{
    const auto colorsOf = [](const QVariantList &list) {
        QList<QColor> colors;
        colors.reserve(list.size());
        for (const QVariant &color : list)
            colors.append(color.value<QColor>());
        return colors;
    };
    return {size(),      m_radius,     m_direction, m_baseColor, colorsOf(m_colors), colorsOf(m_borderColors),
            m_glowColor, m_glowRadius, m_glowOffset};
}
