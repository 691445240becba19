#pragma once

#include "Zorvik/Theme/PaintedImage.h"

#include <QColor>
#include <QQuickItem>

/// A rounded rectangle with a gradient fill, a gradient edge and a glow, painted in one pass and without shaders.
/// The glow reaches beyond the item's bounds, under the item's children.
class Surface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY changed)
    Q_PROPERTY(Direction direction MEMBER m_direction NOTIFY changed)
    Q_PROPERTY(QColor baseColor MEMBER m_baseColor NOTIFY changed)
    Q_PROPERTY(QVariantList colors MEMBER m_colors NOTIFY changed)
    Q_PROPERTY(QVariantList borderColors MEMBER m_borderColors NOTIFY changed)
    Q_PROPERTY(QColor glowColor MEMBER m_glowColor NOTIFY changed)
    Q_PROPERTY(double glowRadius MEMBER m_glowRadius NOTIFY changed)
    Q_PROPERTY(double glowOffset MEMBER m_glowOffset NOTIFY changed)

public:
    enum Direction { Horizontal, Vertical, Diagonal };
    Q_ENUM(Direction)

    explicit Surface(QQuickItem *parent = nullptr);

Q_SIGNALS:
    void changed();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    struct Look;

    [[nodiscard]] Look look() const;

    PaintedImage m_picture;
    double m_radius = 0;
    Direction m_direction = Horizontal;
    QColor m_baseColor = Qt::transparent; ///< Under the gradient.
    QVariantList m_colors;
    QVariantList m_borderColors;
    QColor m_glowColor = Qt::transparent;
    double m_glowRadius = 0;
    double m_glowOffset = 0; ///< Downward.
};
