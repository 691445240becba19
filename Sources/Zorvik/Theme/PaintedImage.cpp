#include "Zorvik/Theme/PaintedImage.h"

#include "ZorvikCore/Tasks/RaceDetector.h"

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
