#pragma once

#include <QQuickPaintedItem>

/// Live curves with the newest sample at the right edge.
class AreaChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Each is `{ values, color }`, oldest value first. Later ones are drawn on top.
    Q_PROPERTY(QVariantList series MEMBER m_series NOTIFY changed)
    /// How many samples span the width.
    Q_PROPERTY(int capacity MEMBER m_capacity NOTIFY changed)
    /// The smallest top of the scale.
    Q_PROPERTY(double floor MEMBER m_floor NOTIFY changed)

public:
    explicit AreaChart(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    void paintCurve(QPainter &painter, const QVariantList &values, const QColor &color, double top) const;

    QVariantList m_series;
    int m_capacity = 60;
    double m_floor = 0;
};
