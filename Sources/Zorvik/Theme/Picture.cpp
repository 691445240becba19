#include "Zorvik/Theme/Picture.h"

#include <QPainter>
#include <QQuickWindow>

Picture::Picture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &Picture::changed, this, [this] { update(); });
}

void Picture::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    const double density = window()->effectiveDevicePixelRatio();
    const QImage scaled =
        m_image.scaled((size() * density).toSize(), m_fills ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio,
                       Qt::SmoothTransformation);
    QRectF frame({}, QSizeF(scaled.size()) / density);
    frame.moveTopLeft((boundingRect().center() - frame.center()).toPoint());

    QBrush texture(scaled);
    texture.setTransform(QTransform::fromTranslate(frame.x(), frame.y()).scale(1 / density, 1 / density));
    painter->setPen(Qt::NoPen);
    painter->setBrush(texture);
    painter->drawRoundedRect(frame & boundingRect(), m_radius, m_radius);
}
