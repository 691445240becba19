#include "Zorvik/Theme/PaintedImage.h"

#include "ZorvikCore/Tasks/RaceDetector.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <QtConcurrentRun>

namespace {

/// Their own threads, so that a long search in the background never keeps a frame waiting.
QThreadPool &painters()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

void PaintedImage::start(const QRectF &rect, std::function<QImage()> paint)
{
    m_rect = rect;
    m_isOnItsWay = true;
    m_picture = std::make_shared<QImage>();
    if (rect.isEmpty())
        return;
    m_painting = QtConcurrent::run(
        &painters(), RaceDetector::Handed([picture = m_picture, paint = std::move(paint)] { *picture = paint(); }));
}

void PaintedImage::start(const QRectF &rect, double devicePixelRatio, std::function<void(QPainter &)> paint)
{
    start(rect, [rect, devicePixelRatio, paint = std::move(paint)] {
        QImage image((rect.size() * devicePixelRatio).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-rect.topLeft());
        paint(painter);
        return image;
    });
}

QSGNode *PaintedImage::updateNode(QQuickItem &item, QSGNode *oldNode)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!std::exchange(m_isOnItsWay, false)) {
        if (!node)
            QMetaObject::invokeMethod(&item, &QQuickItem::polish, Qt::QueuedConnection);
        return node;
    }
    if (m_rect.isEmpty()) {
        delete node;
        return nullptr;
    }
    m_painting.waitForFinished();
    RaceDetector::takeOver();
    if (!node) {
        node = item.window()->createImageNode();
        node->setOwnsTexture(true);
    }
    node->setTexture(item.window()->createTextureFromImage(std::exchange(*m_picture, {})));
    // Smooth when scaled or turned, as the item asks.
    node->setFiltering(item.smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setRect(m_rect);
    return node;
}
