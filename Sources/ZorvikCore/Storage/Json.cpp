#include "ZorvikCore/Storage/Json.h"

#include <QJsonDocument>

namespace Json {
namespace {

template <typename T>
std::optional<T> when(bool isOfType, T value)
{
    return isOfType ? std::optional(std::move(value)) : std::nullopt;
}

} // namespace

std::expected<QJsonValue, QString> read(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (document.isNull())
        return std::unexpected(error.errorString());
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QJsonValue parse(const QByteArray &text)
{
    return read(text).value_or(QJsonValue::Undefined);
}

QByteArray serialize(const QJsonValue &value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return document.toJson(QJsonDocument::Compact).replace('/', "\\/");
}

QJsonValue from(Date date)
{
    return Dates::secondsSinceReference(date);
}

QJsonValue from(QUuid id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

template <>
std::optional<bool> Decoder<bool>::decode(const QJsonValue &value)
{
    return when(value.isBool(), value.toBool());
}

template <>
std::optional<qint64> Decoder<qint64>::decode(const QJsonValue &value)
{
    // Whatever is not a whole number gives the fallback, so two fallbacks tell it apart.
    return when(value.toInteger(0) == value.toInteger(1), value.toInteger());
}

template <>
std::optional<double> Decoder<double>::decode(const QJsonValue &value)
{
    return when(value.isDouble(), value.toDouble());
}

template <>
std::optional<QString> Decoder<QString>::decode(const QJsonValue &value)
{
    return when(value.isString(), value.toString());
}

template <>
std::optional<Date> Decoder<Date>::decode(const QJsonValue &value)
{
    return when(value.isDouble(), Dates::fromSecondsSinceReference(value.toDouble()));
}

template <>
std::optional<QUuid> Decoder<QUuid>::decode(const QJsonValue &value)
{
    const QUuid id = QUuid::fromString(value.toString());
    return when(from(id) == value.toString().toUpper(), id);
}

template <>
std::optional<QJsonArray> Decoder<QJsonArray>::decode(const QJsonValue &value)
{
    return when(value.isArray(), value.toArray());
}

template <>
std::optional<QJsonObject> Decoder<QJsonObject>::decode(const QJsonValue &value)
{
    return when(value.isObject(), value.toObject());
}

} // namespace Json
