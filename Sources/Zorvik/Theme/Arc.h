#pragma once

#include "Zorvik/Theme/PaintedImage.h"

#include <QColor>
#include <QQuickItem>

/// A ring that is filled clockwise from the top.
class Arc : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value MEMBER m_value NOTIFY changed)
    Q_PROPERTY(double thickness MEMBER m_thickness NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
    Q_PROPERTY(QColor trackColor MEMBER m_trackColor NOTIFY changed)

public:
    explicit Arc(QQuickItem *parent = nullptr);

Q_SIGNALS:
    void changed();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    PaintedImage m_picture;
    double m_value = 0;
    double m_thickness = 3;
    QColor m_color;
    QColor m_trackColor = Qt::transparent;
};
