#include "Zorvik/Theme/Surface.h"
#include "Zorvik/Theme/PaintedImage.h"

#include "Support/Testing.h"

#include <QPainter>
#include <QQuickWindow>
#include <QTest>

namespace {

QRgb shade(int i)
{
    return QColor::fromHsv(40 * i, 255, 255).rgb();
}

/// Curves, edges and a gradient that cross the picture from top to bottom.
void paintCurves(QPainter &painter)
{
    QRadialGradient light(QPointF(150, 260), 240);
    light.setStops({{0, QColor(40, 200, 255, 230)}, {1, QColor(120, 0, 255, 40)}});
    painter.setBrush(light);
    painter.setPen(QPen(QColor(255, 255, 255, 180), 1.5));
    painter.drawEllipse(QRectF(10.5, 7.25, 370, 480));
    painter.rotate(21);
    painter.drawRoundedRect(QRectF(130, -40, 60, 520), 17, 17);
}

class Curves : public QQuickItem {
public:
    using QQuickItem::QQuickItem;

protected:
    void updatePolish() override
    {
        m_picture.start(boundingRect(), window()->effectiveDevicePixelRatio(), paintCurves);
        update();
    }

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override
    {
        return m_picture.updateNode(*this, oldNode);
    }

private:
    PaintedImage m_picture;
};

} // namespace

// Pictures are painted on other threads: each frame must still show every surface as it is at that frame.
TEST(Surface, EachFrameShowsEverySurfaceAsItIsThen)
{
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(480, 200);
    std::vector<std::unique_ptr<Surface>> surfaces;
    for (int i = 0; i < 6; ++i) {
        auto &surface = *surfaces.emplace_back(std::make_unique<Surface>(window.contentItem()));
        surface.setPosition({20.0 + 75 * i, 40});
        surface.setSize({60, 50});
        surface.setProperty("radius", 8);
        surface.setProperty("colors", QVariantList{QColor(shade(i))});
        surface.setProperty("glowColor", QColor(Qt::white));
        surface.setProperty("glowRadius", 4);
        surface.setProperty("glowOffset", 3);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QImage frame = window.grabWindow();
    for (int i = 0; i < 6; ++i) {
        const int middle = 50 + 75 * i;
        EXPECT_EQ(frame.pixel(middle, 65), shade(i)) << i;
        // The glow reaches below the shape, and fades before the next one.
        EXPECT_GT(frame.pixelColor(middle, 92).lightness(), 20) << i;
        EXPECT_EQ(frame.pixel(middle, 140), qRgb(0, 0, 0)) << i;
    }

    surfaces[2]->setProperty("colors", QVariantList{QColor(Qt::white)});
    surfaces[4]->setSize({20, 50});
    frame = window.grabWindow();
    EXPECT_EQ(frame.pixel(200, 65), qRgb(255, 255, 255));
    EXPECT_EQ(frame.pixel(330, 65), shade(4));
    EXPECT_EQ(frame.pixel(360, 65), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(425, 65), shade(5));
}

TEST(PaintedImage, APicturePaintedInBandsIsThePicturePaintedWhole)
{
    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(400, 500);
    Curves curves(window.contentItem());
    curves.setFlag(QQuickItem::ItemHasContents);
    curves.setSize(window.size());
    curves.polish();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QImage whole(window.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    {
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        paintCurves(painter);
    }
    QImage expected(window.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter(&expected).drawImage(0, 0, whole);
    EXPECT_EQ(window.grabWindow().convertToFormat(QImage::Format_RGB32), expected);
}
