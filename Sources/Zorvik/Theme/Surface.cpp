#include "Zorvik/Theme/Surface.h"

#include "Zorvik/Theme/Neon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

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
    for (const QBrush &fill : {QBrush(m_baseColor), gradient(m_colors)}) {
        painter.setBrush(fill);
        painter.drawRoundedRect(bounds, radius, radius);
    }

    if (!m_borderColors.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(gradient(m_borderColors), 1));
        painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    }
}

/// Rings that fade as the edge of a blurred shape does. They are cleared from under the shape, which may be glass.
void Surface::paintGlow(QPainter &painter, double radius) const
{
    if (reach() == 0)
        return;
    const double sigma = m_glowRadius * 0.7;
    const QRectF shadow = boundingRect().translated(0, m_glowOffset);

    painter.setBrush(Qt::NoBrush);
    for (int ring = -int(m_glowOffset); ring < 2 * m_glowRadius; ++ring) {
        const double distance = ring + 0.5;
        const double rounding = std::max(radius + distance, 0.0);
        painter.setPen(QPen(faded(m_glowColor, std::erfc(distance / (sigma * std::numbers::sqrt2)) / 2), 1));
        painter.drawRoundedRect(shadow.adjusted(-distance, -distance, distance, distance), rounding, rounding);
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
