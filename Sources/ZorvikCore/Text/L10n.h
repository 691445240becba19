#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <concepts>
#include <span>

/// Every text is written in Spanish and is its own key: `L10n::tr("Caché de %@", name)`. scripts/texts gathers the
/// keys into the English catalogue, which is why a key must be a literal, either in the call or marked with `_key`.
namespace L10n {

enum class Language { Spanish, English };

/// Spanish until it is set.
[[nodiscard]] Language language();
void setLanguage(Language language);

/// The first of the user's preferred languages that Zorvik speaks.
[[nodiscard]] Language systemLanguage();

/// For numbers, dates and order: the interface language as it is used in the user's region.
[[nodiscard]] QLocale locale();

/// A key that waits in a table until it is shown.
struct Key {
    std::string_view spanish;

    [[nodiscard]] QString toString() const { return QString::fromUtf8(spanish.data(), qsizetype(spanish.size())); }
    bool operator==(const Key &) const = default;
};

/// What takes the place of a "%@" or a "%lld".
struct Value {
    Value(QString text)
        : text(std::move(text))
    {
    }
    Value(std::integral auto count)
        : text(QString::number(count))
        , isCount(true)
    {
    }

    QString text;
    bool isCount = false;
};

/// The values go in by one pass, so whatever they hold is never taken for a placeholder.
[[nodiscard]] QString translate(const QString &key, std::span<const Value> values);

template <std::convertible_to<Value>... Values>
[[nodiscard]] QString tr(const QString &key, const Values &...values)
{
    return translate(key, std::array<Value, sizeof...(Values)>{values...});
}

template <std::convertible_to<Value>... Values>
[[nodiscard]] QString tr(Key key, const Values &...values)
{
    return tr(key.toString(), values...);
}

} // namespace L10n

consteval L10n::Key operator""_key(const char *spanish, size_t length)
{
    return {{spanish, length}};
}
