#pragma once

#include <QPainter>
#include <QPainterPath>

[[nodiscard]] QColor rgb(double red, double green, double blue);

/// Between the two stops on either side of `position`, which is clamped to 0…1.
[[nodiscard]] QColor colorAlong(const QGradientStops &stops, double position);

/// A painter with the shapes that the runners are made of. It measures in points, with y growing downward.
class Sketch : public QPainter {
public:
    /// Two bones and a joint. Angles are in radians from straight down toward +x; `bend` is added at the joint.
    struct Limb {
        QPointF start;
        double upper;
        double lower;
        double angle;
        double bend;
    };

    Sketch(QImage &image, double scale);

    [[nodiscard]] static QPainterPath circle(QPointF centre, double radius);

    void dot(QPointF centre, double radius, const QColor &color);
    void polygon(const QPolygonF &corners, const QColor &color);
    void roundedBox(const QRectF &box, double radius, const QColor &color);

    /// With round caps and joins, as are the two below.
    void stroke(const QPainterPath &path, double width, const QColor &color);
    void line(const QPolygonF &points, double width, const QColor &color);
    void limb(const Limb &limb, double width, const QColor &color);

    /// Gives everything drawn so far that colour, and keeps its coverage.
    void recolor(const QColor &color);
};
