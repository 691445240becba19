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

QSGImageNode *pictureNode(QQuickItem &item, QSGNode *oldNode, const QImage &picture, bool &isNew)
{
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (picture.isNull()) {
        delete node;
        isNew = false;
        return nullptr;
    }
    if (!node) {
        node = item.window()->createImageNode();
        node->setOwnsTexture(true);
        isNew = true;
    }
    if (std::exchange(isNew, false))
        node->setTexture(item.window()->createTextureFromImage(picture));
    return node;
}

void PaintedImage::start(const QRectF &rect, std::function<QImage()> paint)
{
    if (!begin(rect))
        return;
    m_painting.append(QtConcurrent::run(
        &painters(), RaceDetector::Handed([picture = m_picture, paint = std::move(paint)] { *picture = paint(); })));
}

void PaintedImage::start(const QRectF &rect, double devicePixelRatio, std::function<void(QPainter &)> paint)
{
    if (!begin(rect))
        return;
    QImage &canvas = *m_picture;
    canvas = QImage((rect.size() * devicePixelRatio).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(devicePixelRatio);
    // Each band paints the whole picture, clipped to its rows of the one canvas.
    constexpr qsizetype pixelsInABand = 64 * 1024;
    const auto bands = std::clamp<qsizetype>(qsizetype(canvas.width()) * canvas.height() / pixelsInABand, 1,
                                             painters().maxThreadCount());
    const qsizetype rows = (canvas.height() + bands - 1) / bands;
    const auto painting = std::make_shared<const std::function<void(QPainter &)>>(std::move(paint));
    for (qsizetype top = 0; top < canvas.height(); top += rows) {
        m_painting.append(QtConcurrent::run(
            &painters(),
            RaceDetector::Handed([=, picture = m_picture, pixels = canvas.scanLine(int(top)), width = canvas.width(),
                                  height = int(std::min(rows, canvas.height() - top)), stride = canvas.bytesPerLine()] {
                QImage band(pixels, width, height, stride, QImage::Format_ARGB32_Premultiplied);
                band.setDevicePixelRatio(devicePixelRatio);
                band.fill(Qt::transparent);
                QPainter painter(&band);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.translate(-rect.topLeft() - QPointF(0, double(top) / devicePixelRatio));
                (*painting)(painter);
            })));
    }
}

bool PaintedImage::begin(const QRectF &rect)
{
    m_rect = rect;
    m_isOnItsWay = true;
    m_picture = std::make_shared<QImage>();
    m_painting.clear();
    return !rect.isEmpty();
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
    for (QFuture<void> &band : m_painting)
        band.waitForFinished();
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
