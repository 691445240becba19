#pragma once

#include "ZorvikPlatform/Date.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QUuid>

#include <expected>
#include <map>
#include <optional>
#include <vector>

/// JSON with its types checked. QJsonValue's own accessors turn a value of the wrong type into zero or an empty text.
namespace Json {

/// An array or an object, or the reader's own words on why the text is not JSON.
[[nodiscard]] std::expected<QJsonValue, QString> read(const QByteArray &text);

/// Undefined when the text is not a JSON array or object.
[[nodiscard]] QJsonValue parse(const QByteArray &text);

/// An array or an object, compactly, with "/" escaped.
[[nodiscard]] QByteArray serialize(const QJsonValue &value);

[[nodiscard]] QJsonValue from(Date date);
[[nodiscard]] QJsonValue from(QUuid id);

/// A record makes itself readable with `static std::optional<T> fromJson(const QJsonValue &)`.
template <typename T>
struct Decoder {
    static std::optional<T> decode(const QJsonValue &value) { return T::fromJson(value); }
};

/// The value if it is a T: bool, qint64, double, QString, Date (in seconds since 2001), QUuid, QJsonArray,
/// QJsonObject, a record, or a vector or text-keyed map made only of one of these.
template <typename T>
[[nodiscard]] std::optional<T> as(const QJsonValue &value)
{
    return Decoder<T>::decode(value);
}

template <typename T>
[[nodiscard]] std::optional<T> decode(const QByteArray &text)
{
    return as<T>(parse(text));
}

/// Reads the fields of one record, and remembers whether any was missing or of the wrong type.
class Fields {
public:
    explicit Fields(const QJsonValue &value)
        : m_object(value.toObject())
        , m_isValid(value.isObject())
    {
    }

    template <typename T>
    [[nodiscard]] T required(QStringView key)
    {
        std::optional<T> value = as<T>(m_object.value(key));
        m_isValid = m_isValid && value;
        return value ? std::move(*value) : T();
    }

    /// May be absent or null, but not of another type.
    template <typename T>
    [[nodiscard]] std::optional<T> optional(QStringView key)
    {
        const QJsonValue value = m_object.value(key);
        return value.isUndefined() || value.isNull() ? std::nullopt : std::optional(required<T>(key));
    }

    /// The record made from the fields, if all of them were sound.
    template <typename Record>
    [[nodiscard]] std::optional<Record> checked(Record record) const
    {
        return m_isValid ? std::optional(std::move(record)) : std::nullopt;
    }

private:
    QJsonObject m_object;
    bool m_isValid;
};

// clang-format off
template <> std::optional<bool> Decoder<bool>::decode(const QJsonValue &value);
template <> std::optional<qint64> Decoder<qint64>::decode(const QJsonValue &value);
template <> std::optional<double> Decoder<double>::decode(const QJsonValue &value);
template <> std::optional<QString> Decoder<QString>::decode(const QJsonValue &value);
template <> std::optional<Date> Decoder<Date>::decode(const QJsonValue &value);
template <> std::optional<QUuid> Decoder<QUuid>::decode(const QJsonValue &value);
template <> std::optional<QJsonArray> Decoder<QJsonArray>::decode(const QJsonValue &value);
template <> std::optional<QJsonObject> Decoder<QJsonObject>::decode(const QJsonValue &value);
// clang-format on

template <typename T>
struct Decoder<std::vector<T>> {
    static std::optional<std::vector<T>> decode(const QJsonValue &value)
    {
        if (!value.isArray())
            return std::nullopt;
        std::vector<T> elements;
        for (const QJsonValue element : value.toArray()) {
            std::optional<T> typed = as<T>(element);
            if (!typed)
                return std::nullopt;
            elements.push_back(std::move(*typed));
        }
        return elements;
    }
};

template <typename T>
struct Decoder<std::map<QString, T>> {
    static std::optional<std::map<QString, T>> decode(const QJsonValue &value)
    {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        std::map<QString, T> members;
        for (auto member = object.begin(); member != object.end(); ++member) {
            std::optional<T> typed = as<T>(member.value());
            if (!typed)
                return std::nullopt;
            members.emplace(member.key(), std::move(*typed));
        }
        return members;
    }
};

} // namespace Json
