#include "ZorvikCore/Photos/ImageAnalyzer.h"

#include "Support/Photos.h"
#include "Support/Testing.h"
#include "ZorvikCore/Photos/PhotoGrouper.h"
#include "ZorvikPlatform/PictureFile.h"

namespace {

QImage grey(int width, int height, const std::function<int(int x, int y)> &level)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.scanLine(y)[x] = uchar(level(x, y));
    }
    return image;
}

QImage imageOf(const Path &file)
{
    return PictureFile::read(file, 1024).value().image;
}

QPolygonF spanning(double width, double height)
{
    return QRectF(0.1, 0.1, width, height);
}

} // namespace

TEST(ImageAnalyzer, SharpnessIsTheVarianceOfTheLaplacianAt512Pixels)
{
    EXPECT_EQ(ImageAnalyzer::sharpness(grey(1, 1, [](int, int) { return 90; })), 0);
    EXPECT_EQ(ImageAnalyzer::sharpness(grey(777, 333, [](int, int) { return 90; })), 0);

    const auto squares = [](int side) { return [side](int x, int y) { return (x / side + y / side) % 2 * 10; }; };
    EXPECT_EQ(ImageAnalyzer::sharpness(grey(300, 200, squares(1))), 40 * 40);
    EXPECT_EQ(ImageAnalyzer::sharpness(grey(1024, 768, squares(2))), 40 * 40);
    EXPECT_EQ(ImageAnalyzer::sharpness(grey(1024, 768, squares(1))), 0);
}

TEST(ImageAnalyzer, TheHashHasABitForEachPixelDarkerThanItsLeftNeighbour)
{
    EXPECT_EQ(ImageAnalyzer::differenceHash(grey(777, 333, [](int, int) { return 90; })), 0U);
    EXPECT_EQ(ImageAnalyzer::differenceHash(grey(90, 80, [](int x, int) { return x; })), 0U);
    EXPECT_EQ(ImageAnalyzer::differenceHash(grey(90, 80, [](int x, int) { return 200 - x; })), ~0ULL);
    EXPECT_EQ(ImageAnalyzer::differenceHash(grey(9, 8, [](int x, int y) { return x + y == 0; })), 1ULL << 63);
}

TEST(ImageAnalyzer, TheMostClosedEyesAndTheMeanSmileCount)
{
    const QImage image = grey(100, 100, [](int, int) { return 90; });
    const QRect box(0, 0, 50, 50);
    const std::array faces{
        Face{box, 1, spanning(0.2, 0.1), spanning(0.2, 0.06), spanning(0.38, 0.1)},
        Face{box, 0, {}, spanning(0.2, 0.006), spanning(0.44, 0.1)},
        Face{.box = box},
    };
    const auto result = ImageAnalyzer::analyze(image, faces);
    EXPECT_THAT(result.eyesOpen, Optional(DoubleNear(0.1, 1e-9)));
    EXPECT_THAT(result.smile, Optional(DoubleNear(0.4, 1e-9)));
    EXPECT_EQ(result.faceQuality, ImageAnalyzer::analyze(image, std::span(faces).first(1)).faceQuality);

    const auto untraced = ImageAnalyzer::analyze(image, std::span(faces).last(1));
    EXPECT_TRUE(untraced.faceQuality && !untraced.eyesOpen && !untraced.smile);
}

TEST(ImageAnalyzer, RatesARealFaceAndFindsNoneInALandscape)
{
    const auto detector = FaceDetector::create();
    ASSERT_TRUE(detector);
    const auto analyze = [&](const Path &file) {
        return ImageAnalyzer::analyze(imageOf(file), detector->faces(imageOf(file)));
    };

    const auto sharp = analyze(Photos::portrait());
    EXPECT_THAT(sharp.faceQuality, Optional(AllOf(Gt(0.7), Le(1))));
    EXPECT_THAT(sharp.eyesOpen, Optional(Gt(0.7)));
    EXPECT_THAT(sharp.smile, Optional(Lt(0.5)));
    const auto blurred = analyze(Photos::make("blurred.jpg", Photos::portrait().c_str() + QByteArray(" -blur 0x4")));
    EXPECT_THAT(blurred.faceQuality, Optional(Lt(*sharp.faceQuality - 0.2)));
    EXPECT_FALSE(analyze(Photos::photograph("Dune")).faceQuality);
}

TEST(FeaturePrint, KeepsToTheLimitsOfTheGroupingOnRealPhotographs)
{
    std::vector<FeaturePrint> others;
    for (const QByteArray &name : Photos::photographNames()) {
        SCOPED_TRACE(name.constData());
        const FeaturePrint print = featurePrint(imageOf(Photos::photograph(name)));
        const auto distanceTo = [&](const QByteArray &changes) {
            return PhotoGrouper::distance(print, featurePrint(imageOf(Photos::add("a.jpg", name, changes))));
        };
        EXPECT_LT(distanceTo("-quality 70"), PhotoGrouper::duplicateDistance);
        EXPECT_THAT(distanceTo("-distort SRT 1.06,-2 -crop 96%x98%+0+0 -evaluate multiply 1.12"),
                    AllOf(Gt(PhotoGrouper::duplicateDistance), Lt(PhotoGrouper::similarDistance)));
        for (const FeaturePrint &other : others)
            EXPECT_GT(PhotoGrouper::distance(print, other), PhotoGrouper::similarDistance);
        others.push_back(print);
    }
}
