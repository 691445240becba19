#pragma once

#include "Zorvik/Theme/PaintedImage.h"

#include <QQuickItem>

/// The backdrop: a night-blue gradient, two pools of light and faint circuit traces. It is one opaque image rather than
/// a QQuickPaintedItem, which would hold and blend two copies of something as large as the window.
class AppBackground : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AppBackground(QQuickItem *parent = nullptr);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    void paint();

    PaintedImage m_picture;
};
