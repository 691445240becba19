#include "Zorvik/Theme/Symbols.h"

#include "Support/Testing.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace {

QList<quint32> glyphsOf(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const auto &run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

} // namespace

TEST(Symbols, EachIsTheIconFontsGlyphOfThatName)
{
    QFont font(Symbols::family);
    font.setPixelSize(48);
    for (const auto &[name, ligature, codePoint] : Symbols::all()) {
        const QString drawn = Symbols::glyph(QString::fromUtf8(name));
        const auto glyphs = glyphsOf(drawn, font);
        ASSERT_EQ(glyphs.size(), 1) << name;
        EXPECT_NE(glyphs.front(), 0U) << name;
        EXPECT_EQ(glyphsOf(ligature, font), glyphs) << name << " is not " << ligature;
        EXPECT_NEAR(QFontMetricsF(font).horizontalAdvance(drawn), 48, 1) << name;
    }
}
