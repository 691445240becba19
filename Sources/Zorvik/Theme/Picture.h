#pragma once

#include <QImage>
#include <QQuickPaintedItem>

/// Shows an image that a model has decoded, centred and in proportion.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image MEMBER m_image NOTIFY changed)
    /// Covers the item and is cropped, instead of fitting inside it.
    Q_PROPERTY(bool fills MEMBER m_fills NOTIFY changed)
    Q_PROPERTY(double radius MEMBER m_radius NOTIFY changed)

public:
    explicit Picture(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    QImage m_image;
    bool m_fills = false;
    double m_radius = 8;
};
