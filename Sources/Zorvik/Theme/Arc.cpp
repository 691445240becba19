#include "Zorvik/Theme/Arc.h"

#include <QPainter>

Arc::Arc(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &Arc::changed, this, [this] { update(); });
}

void Arc::paint(QPainter *painter)
{
    constexpr int fullTurn = 360 * 16;
    const double inset = m_thickness / 2 + 0.5;
    const QRectF circle = boundingRect().adjusted(inset, inset, -inset, -inset);

    painter->setPen(QPen(m_trackColor, m_thickness));
    painter->drawEllipse(circle);
    painter->setPen(QPen(m_color, m_thickness, Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(circle, fullTurn / 4, -int(std::clamp(m_value, 0.0, 1.0) * fullTurn));
}
