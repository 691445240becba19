#include "ZorvikCore/Contacts/Direct/Keychain.h"

#include "ZorvikCore/Storage/Json.h"
#include "ZorvikCore/Text/L10n.h"

namespace {

Keyring::Item itemOf(DirectAccount account)
{
    return {"com.zorvik.mac.contacts", DirectProvider::published(account).id};
}

std::expected<void, QString> worded(const Keyring::Result<void> &outcome, L10n::Key failure)
{
    if (outcome)
        return {};
    const Keyring::Error error = outcome.error();
    const QString text = L10n::tr(failure, std::to_underlying(error));
    return std::unexpected(error == Keyring::Error::Refused ? text : text + u' ' + Keychain::explain(error));
}

} // namespace

std::optional<DirectCredentials> DirectCredentials::fromJson(const QJsonValue &value)
{
    Json::Fields fields(value);
    return fields.checked(DirectCredentials{fields.required<QString>(u"clientID"),
                                            fields.required<QString>(u"clientSecret"),
                                            fields.required<QString>(u"refreshToken")});
}

Keyring::Result<std::optional<DirectCredentials>> Keychain::read(DirectAccount account, Keyring::IfLocked ifLocked)
{
    const auto secret = Keyring::system().read(itemOf(account), ifLocked);
    if (!secret)
        return std::unexpected(secret.error());
    return Json::decode<DirectCredentials>(secret->value_or(QByteArray()));
}

std::expected<void, QString> Keychain::save(const DirectCredentials &credentials, DirectAccount account)
{
    const QJsonObject record = {{"clientID", credentials.clientID},
                                {"clientSecret", credentials.clientSecret},
                                {"refreshToken", credentials.refreshToken}};
    return worded(Keyring::system().write(itemOf(account), Json::serialize(record)),
                  "No se pudo guardar en el Llavero (error %lld)."_key);
}

std::expected<void, QString> Keychain::remove(DirectAccount account)
{
    return worded(Keyring::system().remove(itemOf(account)), "No se pudo borrar del Llavero (error %lld)."_key);
}

QString Keychain::explain(Keyring::Error error)
{
    switch (error) {
    case Keyring::Error::Absent:
        return L10n::tr("Este equipo no tiene un Llavero donde guardar las claves de una conexión directa.");
    case Keyring::Error::Locked:
        return L10n::tr("El Llavero está bloqueado. Desbloquéalo y vuelve a intentarlo.");
    case Keyring::Error::Refused:
        return L10n::tr("No se pudo leer el Llavero (error %lld).", std::to_underlying(error));
    }
    std::unreachable();
}
