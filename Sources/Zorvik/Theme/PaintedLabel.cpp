#include "Zorvik/Theme/PaintedLabel.h"

#include "Zorvik/Support/Assign.h"
#include "Zorvik/Theme/PaintedImage.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>
#include <limits>

PaintedLabel::PaintedLabel(QQuickItem *parent)
    : QQuickItem(parent)
    , m_font(QGuiApplication::font())
{
    setFlag(ItemHasContents);
}

void PaintedLabel::setText(const QString &text)
{
    if (assign(m_text, text, this, &PaintedLabel::textChanged))
        layOut();
}

void PaintedLabel::setFont(const QFont &font)
{
    if (assign(m_font, font, this, &PaintedLabel::fontChanged))
        layOut();
}

void PaintedLabel::setColor(const QColor &color)
{
    if (assign(m_color, color, this, &PaintedLabel::colorChanged))
        polish();
}

void PaintedLabel::componentComplete()
{
    QQuickItem::componentComplete();
    layOut();
}

void PaintedLabel::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void PaintedLabel::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
}

/// Waits for the text and font that the item is made with, so that it is shaped once.
void PaintedLabel::layOut()
{
    if (!isComponentComplete())
        return;
    m_layout.setText(m_text);
    m_layout.setFont(m_font);
    m_layout.setCacheEnabled(true); // Otherwise painting would shape the text again.
    m_layout.beginLayout();
    QTextLine line = m_layout.createLine();
    line.setLineWidth(std::numeric_limits<float>::max());
    m_layout.endLayout();
    setImplicitSize(std::ceil(line.naturalTextWidth()), line.height());
    polish();
}

void PaintedLabel::updatePolish()
{
    QImage picture;
    if (window() && !m_text.isEmpty() && m_layout.lineCount() > 0 && width() > 0 && height() > 0) {
        const double density = window()->effectiveDevicePixelRatio();
        picture = QImage(int(std::ceil(width() * density)), int(std::ceil(height() * density)),
                         QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(density);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setPen(m_color);
        const QTextLine line = m_layout.lineAt(0);
        const double top = (height() - line.height()) / 2;
        if (line.naturalTextWidth() <= width()) {
            m_layout.draw(&painter, {0, top});
        } else {
            const QFontMetricsF metrics(m_font);
            painter.setFont(m_font);
            painter.drawText(QPointF(0, top + line.ascent()), metrics.elidedText(m_text, Qt::ElideRight, width()));
        }
    }
    m_picture = std::move(picture);
    m_hasNewPicture = true;
    update();
}

QSGNode *PaintedLabel::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGImageNode *node = pictureNode(*this, oldNode, m_picture, m_hasNewPicture);
    if (!node)
        return nullptr;
    // Pixel for pixel: a picture of text that is filtered is blurred.
    node->setFiltering(QSGTexture::Nearest);
    node->setRect(QRectF(QPointF(), m_picture.deviceIndependentSize()));
    return node;
}
