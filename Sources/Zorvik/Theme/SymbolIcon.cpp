#include "Zorvik/Theme/SymbolIcon.h"

#include "Zorvik/Support/Assign.h"
#include "Zorvik/Theme/PaintedImage.h"
#include "Zorvik/Theme/Symbols.h"

#include <QCache>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGImageNode>

namespace {

/// Room for the outline on every side.
constexpr int margin = 1;

/// Never destroyed, as a font cannot outlive the application.
const QRawFont &outlines()
{
    static const auto *font = new QRawFont(QRawFont::fromFont(Symbols::outlineFont()));
    return *font;
}

struct Look {
    quint32 glyph;
    int pixelSize;
    QRgb color;
    QRgb outlineColor;
    double density;

    friend bool operator==(const Look &, const Look &) = default;
    friend size_t qHash(const Look &look, size_t seed = 0)
    {
        return qHashMulti(seed, look.glyph, look.pixelSize, look.color, look.outlineColor, look.density);
    }
};

/// The glyph in the middle of a square of `side` units, as a text is drawn in its box, with the margin around it.
QImage paint(const Look &look, double side)
{
    const QRawFont &font = outlines();
    const double scale = look.pixelSize / font.pixelSize();
    const double advance = font.advancesForGlyphIndexes({look.glyph}).value(0).x();
    QTransform placing;
    placing.translate(margin + (side - advance * scale) / 2,
                      margin + (side - (font.ascent() + font.descent()) * scale) / 2 + font.ascent() * scale);
    placing.scale(scale, scale);
    const QPainterPath outline = placing.map(font.pathForGlyph(look.glyph));

    const int pixels = int(std::ceil((side + 2 * margin) * look.density));
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(look.density);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (qAlpha(look.outlineColor) > 0) {
        for (const QPointF offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            painter.fillPath(outline.translated(offset), QColor::fromRgba(look.outlineColor));
    }
    painter.fillPath(outline, QColor::fromRgba(look.color));
    return picture;
}

/// The pictures made so far, on the user interface's thread alone. Bounded, as a colour that changes step by step
/// would otherwise fill it.
QImage pictureOf(const Look &look, double side)
{
    static QCache<Look, QImage> pictures(256);
    if (const QImage *picture = pictures.object(look))
        return *picture;
    QImage picture = paint(look, side);
    pictures.insert(look, new QImage(picture));
    return picture;
}

} // namespace

SymbolIcon::SymbolIcon(QQuickItem *parent)
    : QQuickItem(parent)
    , m_textSize(QFontInfo(QGuiApplication::font()).pixelSize())
{
    setFlag(ItemHasContents);
    measure();
}

void SymbolIcon::setName(const QString &name)
{
    if (!assign(m_name, name, this, &SymbolIcon::nameChanged))
        return;
    const QString glyph = Symbols::glyph(name);
    m_glyph = glyph.isEmpty() ? 0 : outlines().glyphIndexesForString(glyph).value(0);
    polish();
}

void SymbolIcon::setTextSize(double size)
{
    if (!assign(m_textSize, size, this, &SymbolIcon::sizeChanged))
        return;
    measure();
    polish();
}

void SymbolIcon::setColor(const QColor &color)
{
    if (assign(m_color, color, this, &SymbolIcon::colorChanged))
        polish();
}

void SymbolIcon::setOutlineColor(const QColor &color)
{
    if (assign(m_outlineColor, color, this, &SymbolIcon::outlineColorChanged))
        polish();
}

void SymbolIcon::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
}

/// A quarter larger than the text, as the symbols are drawn smaller within their square than letters are.
void SymbolIcon::measure()
{
    m_pixelSize = std::max(1, qRound(m_textSize * 1.25));
    const QRawFont &font = outlines();
    m_side = std::ceil(m_pixelSize * (font.ascent() + font.descent()) / font.pixelSize());
    setImplicitSize(m_side, m_side);
}

void SymbolIcon::updatePolish()
{
    QImage picture;
    if (m_glyph != 0 && window()) {
        const Look look{m_glyph, m_pixelSize, m_color.rgba(), m_outlineColor.rgba(),
                        window()->effectiveDevicePixelRatio()};
        picture = pictureOf(look, m_side);
    }
    if (picture.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = std::move(picture);
    m_hasNewPicture = true;
    update();
}

QSGNode *SymbolIcon::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QSGImageNode *node = pictureNode(*this, oldNode, m_picture, m_hasNewPicture);
    if (!node)
        return nullptr;
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);

    // Centred, as a text is in its box, and on whole pixels, so that the picture is not blurred.
    const double density = m_picture.devicePixelRatio();
    QRectF rect(QPointF(), m_picture.deviceIndependentSize());
    rect.moveCenter(boundingRect().center());
    rect.moveTopLeft(QPointF(std::round(rect.x() * density), std::round(rect.y() * density)) / density);
    node->setRect(rect);
    return node;
}
