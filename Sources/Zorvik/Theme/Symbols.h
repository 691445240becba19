#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <span>

/// The one table from a symbol's name to its glyph in the icon font.
class Symbols : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family MEMBER family CONSTANT)

public:
    struct Entry {
        std::string_view name;
        /// The font's own name for the glyph. It is drawn by its code point: shaping a ligature costs more than
        /// everything else in making a symbol.
        const char *ligature;
        char16_t codePoint;
    };

    static inline const QString family = QStringLiteral("Material Icons");

    [[nodiscard]] static std::span<const Entry> all();

    /// The text that the font draws as that symbol. An unknown name warns; an empty one is no symbol.
    Q_INVOKABLE static QString glyph(const QString &name);
};
