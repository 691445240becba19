#include "Zorvik/Theme/Symbols.h"

#include "Support/Testing.h"

#include <QFontMetricsF>

TEST(Symbols, EachIsOneGlyphOfTheIconFont)
{
    QFont font(Symbols::family);
    font.setPixelSize(48);
    for (const auto &[name, ligature] : Symbols::all())
        EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(ligature), 48, 1) << name;
}
