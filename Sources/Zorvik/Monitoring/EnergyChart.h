#pragma once

#include <QQuickPaintedItem>

/// One bar for each day, with its axes. The last bar is today's.
class EnergyChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// In kilowatt-hours.
    Q_PROPERTY(QList<double> bars MEMBER m_bars NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(QColor lineColor MEMBER m_lineColor NOTIFY changed)
    Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY changed)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY changed)

public:
    explicit EnergyChart(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    struct Scale;

    void paintScale(QPainter &painter, const QRectF &plot, const Scale &scale) const;
    void paintDates(QPainter &painter, const QRectF &plot) const;
    void paintBars(QPainter &painter, const QRectF &plot, const Scale &scale) const;

    QList<double> m_bars;
    QColor m_color;
    QColor m_lineColor;
    QColor m_textColor;
    QFont m_font;
};
