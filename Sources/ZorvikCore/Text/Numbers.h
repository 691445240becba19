#pragma once

#include <QString>

#include <charconv>
#include <optional>

/// The number that is the whole of `text`, with at most a sign before it. Qt's conversions also accept white space
/// around it and "0x".
template <typename Number>
[[nodiscard]] std::optional<Number> parseNumber(QStringView text, auto... base)
{
    const QByteArray digits = text.sliced(text.startsWith(u'+') ? 1 : 0).toLatin1();
    Number number{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number, base...);
    return error == std::errc() && end == digits.end() ? std::optional(number) : std::nullopt;
}

/// The numbers between the separators. Pieces that are not a Number are left out.
template <std::integral Number>
[[nodiscard]] std::vector<Number> parseNumbers(QStringView text, QChar separator, int base = 10)
{
    std::vector<Number> numbers;
    for (const QStringView piece : text.tokenize(separator)) {
        if (const auto number = parseNumber<Number>(piece, base))
            numbers.push_back(*number);
    }
    return numbers;
}
