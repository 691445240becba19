#pragma once

#include <QString>

/// Without the spaces and tabs at both ends. QString::trimmed() would take line breaks too.
[[nodiscard]] inline QString trimmedSpaces(QStringView text)
{
    const auto isSpace = [](QChar unit) { return unit == u'\t' || unit.category() == QChar::Separator_Space; };
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text.toString();
}

/// Without any of `characters` at both ends.
[[nodiscard]] inline QStringView trimmed(QStringView text, QStringView characters)
{
    while (!text.isEmpty() && characters.contains(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && characters.contains(text.back()))
        text.chop(1);
    return text;
}
