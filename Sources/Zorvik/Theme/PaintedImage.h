#pragma once

#include <QFuture>
#include <QImage>
#include <QList>
#include <QRectF>

#include <functional>
#include <memory>

class QPainter;
class QQuickItem;
class QSGImageNode;
class QSGNode;

/// The node of an item that shows `picture`, kept from `oldNode` or made, and given the picture when `isNew`, which it
/// then clears. Null, with the old node gone, when there is no picture. The item places it and sets its filtering.
[[nodiscard]] QSGImageNode *pictureNode(QQuickItem &item, QSGNode *oldNode, const QImage &picture, bool &isNew);

/// The picture of an item, painted on a worker thread from values copied out of the item, so that the pictures of one
/// frame are painted side by side while the rest of the frame is prepared. The frame waits only for what is not
/// finished by the time it is drawn.
///
/// The item starts a picture when it is polished, or as soon as it knows what to paint, and shows it from
/// updatePaintNode().
class PaintedImage {
public:
    /// Starts painting the picture that stands at `rect`, in the item's coordinates. One still on its way is dropped.
    /// An empty `rect` shows nothing, and is not painted.
    void start(const QRectF &rect, std::function<QImage()> paint);

    /// The same, on a transparent, antialiased canvas at `devicePixelRatio`, whose units are the item's. A large one
    /// is painted in bands side by side, each clipped to its rows, so `paint` may run on several threads at once.
    void start(const QRectF &rect, double devicePixelRatio, std::function<void(QPainter &)> paint);

    /// Whether the last picture started shows nothing: there was none, or its `rect` was empty.
    [[nodiscard]] bool isEmpty() const { return m_rect.isEmpty(); }

    /// With the item's old node: shows the last picture started, once it is finished. An item that lost its node with
    /// no picture on the way is polished again.
    [[nodiscard]] QSGNode *updateNode(QQuickItem &item, QSGNode *oldNode);

private:
    /// Drops what is on its way. False for an empty `rect`, which is not painted.
    bool begin(const QRectF &rect);

    QList<QFuture<void>> m_painting;
    std::shared_ptr<QImage> m_picture; ///< Written by the painting alone, until it has finished.
    bool m_isOnItsWay = false;
    QRectF m_rect;
};
