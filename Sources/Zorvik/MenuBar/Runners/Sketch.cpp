#include "Zorvik/MenuBar/Runners/Sketch.h"

#include <cmath>

QColor rgb(double red, double green, double blue)
{
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

QColor colorAlong(const QGradientStops &stops, double position)
{
    position = std::clamp(position, 0.0, 1.0);
    const auto to = std::ranges::lower_bound(stops.begin() + 1, stops.end(), position, {}, &QGradientStop::first);
    const auto from = to - 1;
    const auto mixed = [&](auto channel) {
        const double share = (position - from->first) / (to->first - from->first);
        return std::lerp(double((from->second.*channel)()), double((to->second.*channel)()), share);
    };
    return rgb(mixed(&QColor::redF), mixed(&QColor::greenF), mixed(&QColor::blueF));
}

Sketch::Sketch(QImage &image, double scale)
    : QPainter(&image)
{
    setRenderHint(Antialiasing);
    QPainter::scale(scale, scale);
}

QPainterPath Sketch::circle(QPointF centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

void Sketch::dot(QPointF centre, double radius, const QColor &color)
{
    fillPath(circle(centre, radius), color);
}

void Sketch::polygon(const QPolygonF &corners, const QColor &color)
{
    QPainterPath path;
    path.addPolygon(corners);
    fillPath(path, color);
}

void Sketch::roundedBox(const QRectF &box, double radius, const QColor &color)
{
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    fillPath(path, color);
}

void Sketch::stroke(const QPainterPath &path, double width, const QColor &color)
{
    strokePath(path, QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Sketch::line(const QPolygonF &points, double width, const QColor &color)
{
    QPainterPath path;
    path.addPolygon(points);
    stroke(path, width, color);
}

void Sketch::limb(const Limb &limb, double width, const QColor &color)
{
    const auto bone = [](double length, double angle) { return length * QPointF(std::sin(angle), std::cos(angle)); };
    const QPointF joint = limb.start + bone(limb.upper, limb.angle);
    line({limb.start, joint, joint + bone(limb.lower, limb.angle + limb.bend)}, width, color);
}

void Sketch::recolor(const QColor &color)
{
    save();
    resetTransform();
    setCompositionMode(CompositionMode_SourceAtop);
    fillRect(viewport(), color);
    restore();
}
