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

    [[nodiscard]] QImage painted(double density) const
    {
        constexpr int fullTurn = 360 * 16;
        QImage image((size * density).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(density);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const double inset = thickness / 2 + 0.5;
        const QRectF circle = QRectF({}, size).adjusted(inset, inset, -inset, -inset);
        painter.setPen(QPen(trackColor, thickness));
        painter.drawEllipse(circle);
        painter.setPen(QPen(color, thickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(circle, fullTurn / 4, -int(std::clamp(value, 0.0, 1.0) * fullTurn));
        return image;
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
    m_picture.start(boundingRect(),
                    [ring, density = window()->effectiveDevicePixelRatio()] { return ring.painted(density); });
    update();
}

QSGNode *Arc::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    return m_picture.updateNode(*this, oldNode);
}
