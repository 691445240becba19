#include "Zorvik/Theme/Surface.h"

#include "Zorvik/Theme/Neon.h"

#include <QPainter>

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

class Surface::Canvas : public QQuickPaintedItem {
public:
    explicit Canvas(Surface *surface)
        : QQuickPaintedItem(surface)
    {
        setAntialiasing(true);
        setZ(-1);
    }

    void paint(QPainter *painter) override
    {
        painter->translate(-position());
        static_cast<const Surface *>(parentItem())->paint(*painter);
    }
};

Surface::Surface(QQuickItem *parent)
    : QQuickItem(parent)
    , m_canvas(new Canvas(this))
{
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
    const int margin = reach();
    m_canvas->setPosition(QPointF(-margin, -margin));
    m_canvas->setSize(QSizeF(std::ceil(width()) + 2 * margin, std::ceil(height()) + 2 * margin));
    m_canvas->update();
}

void Surface::paint(QPainter &painter) const
{
    const QRectF bounds = boundingRect();
    const double radius = std::min({m_radius, width() / 2, height() / 2});
    paintGlow(painter, radius);

    painter.setPen(Qt::NoPen);
    for (const QBrush &fill : {m_baseColor.alpha() > 0 ? QBrush(m_baseColor) : QBrush(), gradient(m_colors)}) {
        painter.setBrush(fill);
        painter.drawRoundedRect(bounds, radius, radius);
    }

    if (!m_borderColors.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(gradient(m_borderColors), 1));
        painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    }
}

/// The glow of a circle, cut in nine and stretched around the shape. None stays under the shape, which may be glass.
void Surface::paintGlow(QPainter &painter, double radius) const
{
    if (reach() == 0)
        return;
    const int spread = int(std::ceil(2 * m_glowRadius));
    const int corner = int(radius) + spread;
    const QImage tile = glowOfCircle(int(radius), spread, m_glowOffset, m_glowColor);
    const QRect outer = boundingRect().translated(0, m_glowOffset).toRect().adjusted(-spread, -spread, spread, spread);

    const std::array cuts{0, corner, corner + 1, tile.width()};
    const std::array xs{0, corner, outer.width() - corner, outer.width()};
    const std::array ys{0, corner, outer.height() - corner, outer.height()};
    const auto piece = [](const auto &columns, const auto &rows, int i) {
        return QRect(QPoint(columns[i % 3], rows[i / 3]), QPoint(columns[i % 3 + 1] - 1, rows[i / 3 + 1] - 1));
    };
    for (const int i : {0, 1, 2, 3, 5, 6, 7, 8}) {
        if (const QRect target = piece(xs, ys, i); target.isValid())
            painter.drawImage(target.translated(outer.topLeft()), tile, piece(cuts, cuts, i));
    }

    if (m_glowOffset > 0) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRoundedRect(boundingRect(), radius, radius);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

QBrush Surface::gradient(const QVariantList &colors) const
{
    if (colors.size() < 2)
        return colors.isEmpty() ? QBrush() : QBrush(colors.first().value<QColor>());
    QLinearGradient gradient(0, 0, m_direction == Vertical ? 0 : width(), m_direction == Horizontal ? 0 : height());
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(double(i) / double(colors.size() - 1), colors[i].value<QColor>());
    return gradient;
}

int Surface::reach() const
{
    return m_glowColor.alpha() > 0 && m_glowRadius > 0 ? int(std::ceil(2 * m_glowRadius + m_glowOffset)) : 0;
}
