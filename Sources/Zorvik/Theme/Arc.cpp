#include "Zorvik/Theme/Arc.h"

#include <QPainter>
#include <QQuickWindow>

namespace {

struct Ring {
    QSizeF size;
    double value;
    double thickness;
    QColor color;
    QColor trackColor;

    void paint(QPainter &painter) const
    {
        constexpr int fullTurn = 360 * 16;
        const double inset = thickness / 2 + 0.5;
        const QRectF circle = QRectF({}, size).adjusted(inset, inset, -inset, -inset);
        painter.setPen(QPen(trackColor, thickness));
        painter.drawEllipse(circle);
        painter.setPen(QPen(color, thickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(circle, fullTurn / 4, -int(std::clamp(value, 0.0, 1.0) * fullTurn));
    }
};

} // namespace

Arc::Arc(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Arc::changed, this, &QQuickItem::polish);
}

void Arc::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void Arc::updatePolish()
{
    const Ring ring{size(), m_value, m_thickness, m_color, m_trackColor};
    m_picture.start(boundingRect(), window()->effectiveDevicePixelRatio(),
                    [ring](QPainter &painter) { ring.paint(painter); });
    update();
}

QSGNode *Arc::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    return m_picture.updateNode(*this, oldNode);
}
