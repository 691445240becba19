#pragma once

#include <QQuickPaintedItem>

/// The backdrop: a night-blue gradient, two pools of light and faint circuit traces.
class AppBackground : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AppBackground(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

private:
    void paintLight(QPainter &painter, QPointF centre, double radius, const QColor &color) const;
    void paintTraces(QPainter &painter) const;
};
