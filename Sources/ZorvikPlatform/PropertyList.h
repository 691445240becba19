#pragma once

#include "ZorvikPlatform/Path.h"

#include <QVariant>

#include <optional>

/// Property lists as QVariant trees of bool, qint64, double, QString, QByteArray, QDateTime, QVariantList and
/// QVariantMap.
namespace PropertyList {

/// XML or binary. Nothing when it is damaged or its top level is not a dictionary.
[[nodiscard]] std::optional<QVariantMap> parse(const QByteArray &data);
[[nodiscard]] std::optional<QVariantMap> read(const Path &file);

[[nodiscard]] QByteArray toXml(const QVariantMap &dictionary);

/// The value if it is a T. Unlike QVariant's own accessors, this never turns a number into a text or back.
template <typename T>
[[nodiscard]] std::optional<T> as(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    return std::nullopt;
}

/// The value if it is a list made only of T.
template <typename T>
[[nodiscard]] std::optional<QList<T>> asListOf(const QVariant &value)
{
    const auto list = as<QVariantList>(value);
    if (!list)
        return std::nullopt;
    QList<T> elements;
    for (const QVariant &element : *list) {
        const auto typed = as<T>(element);
        if (!typed)
            return std::nullopt;
        elements.append(*typed);
    }
    return elements;
}

} // namespace PropertyList
