#include "Zorvik/Theme/Typefaces.h"

#include "Zorvik/Theme/Symbols.h"

#include <QFontMetricsF>
#include <QGuiApplication>

QList<QFont> Typefaces::firstScreen()
{
    struct Style {
        int pixelSize;
        QFont::Weight weight;
    };
    // clang-format off
    constexpr Style type[] = {
        {11, QFont::Normal}, {11, QFont::DemiBold},
        {12, QFont::Normal}, {12, QFont::Medium},
        {13, QFont::Normal}, {13, QFont::Medium}, {13, QFont::DemiBold}, {13, QFont::Bold},
        {15, QFont::Medium}, {15, QFont::DemiBold},
        {22, QFont::Bold},
        {28, QFont::Bold},
    };
    // clang-format on
    QList<QFont> faces;
    for (const auto [pixelSize, weight] : type) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        faces.append(font);
    }
    faces.append(Symbols::outlineFont());
    return faces;
}

void Typefaces::find(const QList<QFont> &faces)
{
    for (const QFont &font : faces)
        std::ignore = QFontMetricsF(font).height();
}
