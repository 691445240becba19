#include "Zorvik/Theme/PaintedLabel.h"

#include "Frame.h"
#include "Support/Testing.h"

#include <QFontMetricsF>
#include <QQuickWindow>

namespace {

/// The pixels of the frame around the item's box that are lit, and of them those whose colour is mostly `tint`.
struct Extent {
    QRect lit;
    QRect tinted;
};

Extent extentOf(const QImage &frame, const QQuickItem &item, QColor tint)
{
    Extent extent;
    const QRect box = item.mapRectToScene(item.boundingRect()).toAlignedRect().adjusted(-3, -3, 3, 3);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = frame.pixelColor(x, y);
            if (std::max({pixel.red(), pixel.green(), pixel.blue()}) < 80)
                continue;
            extent.lit |= QRect(x, y, 1, 1);
            const auto share = [&](int of, int in) { return in == 0 ? 0.0 : double(of) / in; };
            if (std::abs(share(pixel.green(), pixel.red()) - share(tint.green(), tint.red())) < 0.3
                && std::abs(share(pixel.blue(), pixel.red()) - share(tint.blue(), tint.red())) < 0.3)
                extent.tinted |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

struct Scene {
    Scene()
    {
        window.setColor(Qt::black);
        window.resize(400, 100);
        label.setParentItem(window.contentItem());
        label.setText("Desinstalador inteligente");
        label.setColor(Qt::white);
        label.setPosition({10, 20});
        label.setSize({label.implicitWidth(), label.implicitHeight()});
    }

    QImage frame() { return frameOf(window); }

    QQuickWindow window;
    PaintedLabel label;
};

} // namespace

// Markup stays letters: the width is that of the text as it is written.
TEST(PaintedLabel, IsAsWideAsItsPlainTextAndAsTallAsALine)
{
    PaintedLabel label;
    QFont bold = label.font();
    bold.setWeight(QFont::Bold);
    bold.setPixelSize(22);
    for (const QString &text : {QString("Resumen"), QString("<b>%1 %@ &x</b>"), QString()}) {
        for (const QFont &font : {label.font(), bold}) {
            label.setText(text);
            label.setFont(font);
            const QFontMetricsF metrics(font);
            EXPECT_NEAR(label.implicitWidth(), metrics.horizontalAdvance(text), 1) << qPrintable(text);
            EXPECT_NEAR(label.implicitHeight(), metrics.height(), 0.5) << qPrintable(text);
        }
    }
}

TEST(PaintedLabel, PaintsItsTextInItsColourWithinItsBox)
{
    Scene scene;
    const Extent white = extentOf(scene.frame(), scene.label, Qt::white);
    const QRect text = white.lit;
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(white.tinted, text);
    EXPECT_NEAR(text.left(), 10, 2);
    EXPECT_NEAR(text.width(), scene.label.width(), 3);
    EXPECT_GE(text.top(), 20);
    EXPECT_LE(text.bottom(), 20 + scene.label.height());

    scene.label.setColor(Qt::red);
    const Extent red = extentOf(scene.frame(), scene.label, Qt::red);
    EXPECT_EQ(red.tinted, red.lit);
    EXPECT_NEAR(red.lit.left(), text.left(), 1);
    EXPECT_NEAR(red.lit.right(), text.right(), 1);

    scene.label.setText({});
    EXPECT_TRUE(extentOf(scene.frame(), scene.label, Qt::red).lit.isEmpty());
}

TEST(PaintedLabel, ElidesWhenNarrowerThanItsText)
{
    Scene scene;
    const QRect whole = extentOf(scene.frame(), scene.label, Qt::white).lit;
    const double natural = scene.label.width();

    scene.label.setWidth(natural / 2);
    const QImage frame = scene.frame();
    const QRect elided = extentOf(frame, scene.label, Qt::white).lit;
    ASSERT_FALSE(elided.isEmpty());
    EXPECT_LE(elided.right(), 10 + natural / 2);
    EXPECT_GT(elided.width(), natural / 4);
    // It ends in an ellipsis, low and flat, and not in a letter cut through.
    QRect end;
    for (int y = elided.top(); y <= elided.bottom(); ++y) {
        for (int x = elided.right() - 5; x <= elided.right(); ++x) {
            if (frame.pixelColor(x, y).lightness() > 80)
                end |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_LE(end.height(), 3);
    EXPECT_GE(end.top(), elided.top() + elided.height() / 2);

    scene.label.setWidth(natural);
    EXPECT_EQ(extentOf(scene.frame(), scene.label, Qt::white).lit, whole);
}
