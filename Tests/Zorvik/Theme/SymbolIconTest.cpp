#include "Zorvik/Theme/SymbolIcon.h"

#include "Frame.h"
#include "Support/Testing.h"

#include <QQuickWindow>

#include <optional>

namespace {

int distance(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

/// The pixels of the frame within the item's box that are near `colour`, or with no colour, that are not black.
QRect extentOf(const QImage &frame, const QQuickItem &item, std::optional<QColor> colour = {})
{
    QRect extent;
    const QRect box = item.mapRectToScene(item.boundingRect()).toAlignedRect().adjusted(-2, -2, 2, 2);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = frame.pixelColor(x, y);
            if (colour ? distance(pixel, *colour) < 40 : pixel.lightness() > 40)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

struct Scene {
    Scene()
    {
        window.setColor(Qt::black);
        window.resize(200, 100);
    }

    SymbolIcon &add(const QString &name, double size, QColor colour, QPointF at)
    {
        auto &icon = *icons.emplace_back(std::make_unique<SymbolIcon>(window.contentItem()));
        icon.setName(name);
        icon.setTextSize(size);
        icon.setColor(colour);
        icon.setPosition(at);
        icon.setSize({icon.implicitWidth(), icon.implicitHeight()});
        return icon;
    }

    QImage frame() { return frameOf(window); }

    QQuickWindow window;
    std::vector<std::unique_ptr<SymbolIcon>> icons;
};

} // namespace

TEST(SymbolIcon, StandsASquareAQuarterLargerThanItsText)
{
    SymbolIcon icon;
    EXPECT_EQ(icon.textSize(), QFontInfo(QGuiApplication::font()).pixelSize());
    for (const auto [size, side] : {std::pair{12.0, 15}, {13.0, 16}, {17.76, 22}, {21.0, 26}, {40.0, 50}}) {
        icon.setTextSize(size);
        EXPECT_EQ(icon.implicitWidth(), side) << size;
        EXPECT_EQ(icon.implicitHeight(), side) << size;
    }
}

// Symbols of one look share a picture: each must still show its own colour, size and name, and follow changes.
TEST(SymbolIcon, ShowsItsGlyphInItsColourCentredInItsBox)
{
    Scene scene;
    SymbolIcon &red = scene.add("trash.fill", 13, Qt::red, {10, 10});
    SymbolIcon &sameRed = scene.add("trash.fill", 13, Qt::red, {40, 10});
    SymbolIcon &green = scene.add("trash.fill", 26, Qt::green, {70, 10});
    green.setSize({60, 60}); // Larger than the symbol: it stays in the middle.

    QImage frame = scene.frame();
    const QRect glyph = extentOf(frame, red, Qt::red);
    ASSERT_FALSE(glyph.isEmpty());
    EXPECT_GE(glyph.width(), 8);
    EXPECT_GE(glyph.height(), 10);
    EXPECT_NEAR(glyph.center().x(), 10 + red.width() / 2, 1.5);
    EXPECT_NEAR(glyph.center().y(), 10 + red.height() / 2, 1.5);
    EXPECT_EQ(extentOf(frame, sameRed, Qt::red), glyph.translated(30, 0));
    const QRect large = extentOf(frame, green, Qt::green);
    EXPECT_NEAR(large.width(), 2 * glyph.width(), 3);
    EXPECT_NEAR(large.center().x(), 100, 1.5);
    EXPECT_NEAR(large.center().y(), 40, 1.5);

    red.setColor(Qt::blue);
    sameRed.setName("checkmark");
    green.setName({});
    frame = scene.frame();
    EXPECT_EQ(extentOf(frame, red, Qt::blue), glyph);
    EXPECT_TRUE(extentOf(frame, red, Qt::red).isEmpty());
    const QRect check = extentOf(frame, sameRed, Qt::red);
    EXPECT_FALSE(check.isEmpty());
    EXPECT_NE(check, glyph.translated(30, 0));
    EXPECT_TRUE(extentOf(frame, green, Qt::green).isEmpty());
}

TEST(SymbolIcon, AnOutlineRingsTheGlyph)
{
    Scene scene;
    SymbolIcon &icon = scene.add("checkmark", 20, Qt::white, {20, 20});
    const QRect glyph = extentOf(scene.frame(), icon);
    ASSERT_FALSE(glyph.isEmpty());

    icon.setOutlineColor(Qt::red);
    const QImage frame = scene.frame();
    const QRect ringed = extentOf(frame, icon);
    for (const auto [side, outwards] : {std::pair{ringed.left(), glyph.left() - ringed.left()},
                                        {ringed.top(), glyph.top() - ringed.top()},
                                        {ringed.right(), ringed.right() - glyph.right()},
                                        {ringed.bottom(), ringed.bottom() - glyph.bottom()}})
        EXPECT_EQ(outwards, 1) << side;
    // What lies beyond the glyph is the outline's colour.
    QColor edge = Qt::black;
    for (int y = ringed.top(); y <= ringed.bottom(); ++y) {
        if (const QColor pixel = frame.pixelColor(ringed.left(), y); pixel.red() > edge.red())
            edge = pixel;
    }
    EXPECT_GT(edge.red(), 60);
    EXPECT_LT(edge.green(), edge.red() / 4);
}
