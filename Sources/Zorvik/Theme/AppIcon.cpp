#include "Zorvik/Theme/AppIcon.h"

#include "Zorvik/Theme/Neon.h"

#include <QPainter>

namespace {

QImage appIconImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 64.0, side / 64.0);

    QLinearGradient light(14, 14, 50, 50);
    light.setStops({{0, Neon::cyan}, {0.55, Neon::blue}, {1, Neon::violet}});
    painter.setPen(QPen(light, 2));
    painter.setBrush(Neon::midnight);
    painter.drawRoundedRect(QRectF(3, 3, 58, 58), 15, 15);
    painter.setPen(QPen(light, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{20, 20}, {44, 20}, {20, 44}, {44, 44}}));
    return image;
}

} // namespace

QIcon appIcon()
{
    QIcon icon;
    for (const int side : {32, 128})
        icon.addPixmap(QPixmap::fromImage(appIconImage(side)));
    return icon;
}
