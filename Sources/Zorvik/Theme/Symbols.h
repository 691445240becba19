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
        const char *ligature;
    };

    static inline const QString family = QStringLiteral("Material Icons");

    [[nodiscard]] static std::span<const Entry> all();

    /// The text that the font draws as that symbol. An unknown name warns; an empty one is no symbol.
    Q_INVOKABLE static QString glyph(const QString &name);
};
