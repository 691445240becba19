#include "ZorvikCore/Contacts/Direct/OAuth.h"

#include "ZorvikCore/Storage/Json.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Sha256.h"

#include <QRandomGenerator>

namespace OAuth {
namespace {

constexpr double usualLifetime = 3600;

QString urlSafe(std::span<const std::byte> bytes)
{
    return QByteArrayView(bytes).toByteArray().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace

QString randomString()
{
    std::array<quint32, 12> random;
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    return urlSafe(std::as_bytes(std::span(random)));
}

QString challenge(const QString &verifier)
{
    return urlSafe(Sha256::of(verifier.toUtf8()));
}

QByteArray formBody(const Form &form)
{
    QByteArrayList fields;
    for (const auto &[name, value] : form)
        fields.append(name.toUtf8() + '=' + QUrl::toPercentEncoding(value));
    return fields.join('&');
}

std::expected<TokenReply, QString> parseToken(const QByteArray &body)
{
    const QJsonObject reply = Json::parse(body).toObject();
    const auto text = [&reply](QStringView key) { return Json::as<QString>(reply[key]); };
    if (const auto token = text(u"access_token")) {
        const double seconds = Json::as<double>(reply[u"expires_in"]).value_or(usualLifetime);
        return TokenReply{*token, text(u"refresh_token"), std::chrono::duration<double>(seconds)};
    }
    return std::unexpected(
        text(u"error_description").value_or(text(u"error").value_or(L10n::tr("El servidor rechazó la petición"))));
}

} // namespace OAuth
