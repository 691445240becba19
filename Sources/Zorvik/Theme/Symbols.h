#pragma once

#include <QFont>
#include <QString>

#include <span>
#include <string_view>

/// The one table from a symbol's name to its glyph in the icon font.
namespace Symbols {

struct Entry {
    std::string_view name;
    /// The font's own name for the glyph. It is drawn by its code point: shaping a ligature costs more than
    /// everything else in making a symbol.
    const char *ligature;
    char16_t codePoint;
};

inline const QString family = QStringLiteral("Material Icons");

[[nodiscard]] std::span<const Entry> all();

/// The text that the font draws as that symbol. An unknown name warns; an empty one is no symbol.
[[nodiscard]] QString glyph(const QString &name);

/// The icon font at the one size that every symbol takes its outline from, scaled to the size it is shown at: each size
/// of a font costs a search of the system's font configuration.
[[nodiscard]] QFont outlineFont();

} // namespace Symbols
