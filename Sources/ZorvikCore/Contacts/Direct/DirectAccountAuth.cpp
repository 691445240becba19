#include "ZorvikCore/Contacts/Direct/DirectAccountAuth.h"

#include "ZorvikCore/Contacts/Direct/LoopbackServer.h"
#include "ZorvikCore/Text/L10n.h"
#include "ZorvikPlatform/Http.h"
#include "ZorvikPlatform/Shutdown.h"

using namespace std::chrono_literals;

namespace {

constexpr auto timeToSignIn = 180s;
constexpr auto shortestValidity = 60s;

std::unexpected<QString> notSignedIn()
{
    return std::unexpected(L10n::tr("Falta configurar el inicio de sesión"));
}

QUrl authorizationPage(const DirectProvider &provider, OAuth::Form query)
{
    query.insert(provider.extraParameters.begin(), provider.extraParameters.end());
    query.insert({{"response_type", "code"}, {"scope", provider.scope}, {"code_challenge_method", "S256"}});
    QUrl page = provider.authorizationEndpoint;
    page.setQuery(OAuth::formBody(query));
    return page;
}

} // namespace

DirectAccountAuth &DirectAccountAuth::shared()
{
    static auto *const auth = new DirectAccountAuth;
    return *auth;
}

DirectAccountAuth::DirectAccountAuth(Providers providers)
    : m_providers(std::move(providers))
{
}

Keyring::Result<bool> DirectAccountAuth::isConnected(DirectAccount account)
{
    const auto credentials = Keychain::read(account, Keyring::IfLocked::Fail);
    if (!credentials && credentials.error() != Keyring::Error::Locked)
        return std::unexpected(credentials.error());
    return !credentials || credentials->has_value();
}

std::expected<void, QString> DirectAccountAuth::connect(DirectAccount account, const QString &clientID,
                                                        const QString &clientSecret, const Opener &open,
                                                        std::stop_token stop)
{
    std::unique_lock lock(m_lock);
    Access &access = m_access[account];
    const quint64 epoch = access.epoch;
    lock.unlock();

    const QString verifier = OAuth::randomString();
    const QString state = OAuth::randomString();
    LoopbackServer server(state);
    const auto port = server.start();
    if (!port)
        return std::unexpected(port.error());
    const QString redirect = provider(account).redirectURI(*port);
    open(authorizationPage(provider(account),
                           {{"client_id", clientID},
                            {"redirect_uri", redirect},
                            {"state", state},
                            {"code_challenge", OAuth::challenge(verifier)}}));
    const auto code = server.code(timeToSignIn, stop);
    if (!code)
        return std::unexpected(code.error());

    DirectCredentials credentials{.clientID = clientID, .clientSecret = clientSecret};
    const auto reply = requestToken(account, credentials,
                                    {{"grant_type", "authorization_code"},
                                     {"code", *code},
                                     {"code_verifier", verifier},
                                     {"redirect_uri", redirect}},
                                    stop);
    if (!reply)
        return std::unexpected(reply.error());
    if (!reply->refreshToken)
        return std::unexpected(L10n::tr("No se recibió permiso permanente. Vuelve a intentarlo."));
    credentials.refreshToken = *reply->refreshToken;

    lock.lock();
    if (stop.stop_requested() || access.epoch != epoch)
        return notSignedIn();
    if (auto saved = Keychain::save(credentials, account); !saved)
        return saved;
    ++access.epoch;
    access.keep(*reply);
    return {};
}

std::expected<QString, QString> DirectAccountAuth::accessToken(DirectAccount account)
{
    std::unique_lock lock(m_lock);
    Access &access = m_access[account];
    if (access.expires > std::chrono::system_clock::now() + shortestValidity)
        return access.token;
    const quint64 epoch = access.epoch;
    const auto stored = Keychain::read(account, Keyring::IfLocked::AskToUnlock);
    lock.unlock();
    if (!stored)
        return std::unexpected(Keychain::explain(stored.error()));
    if (!*stored)
        return notSignedIn();

    DirectCredentials credentials = **stored;
    const auto reply =
        requestToken(account, credentials,
                     {{"grant_type", "refresh_token"}, {"refresh_token", credentials.refreshToken}}, Shutdown::token());
    if (!reply)
        return std::unexpected(reply.error());
    credentials.refreshToken = reply->refreshToken.value_or(credentials.refreshToken);

    lock.lock();
    if (access.epoch != epoch)
        return notSignedIn();
    if (credentials != **stored) {
        if (const auto saved = Keychain::save(credentials, account); !saved)
            return std::unexpected(saved.error());
    }
    access.keep(*reply);
    return access.token;
}

std::expected<void, QString> DirectAccountAuth::disconnect(DirectAccount account)
{
    const std::scoped_lock lock(m_lock);
    auto removed = Keychain::remove(account);
    if (removed)
        m_access[account] = {.epoch = m_access[account].epoch + 1};
    return removed;
}

void DirectAccountAuth::Access::keep(const OAuth::TokenReply &reply)
{
    token = reply.accessToken;
    expires = std::chrono::system_clock::now() + reply.expiresIn;
}

std::expected<OAuth::TokenReply, QString> DirectAccountAuth::requestToken(DirectAccount account,
                                                                          const DirectCredentials &client,
                                                                          OAuth::Form form, std::stop_token stop) const
{
    form.emplace("client_id", client.clientID);
    if (!client.clientSecret.isEmpty())
        form.emplace("client_secret", client.clientSecret);
    const auto response = Http::send({.method = "POST",
                                      .url = provider(account).tokenEndpoint,
                                      .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                                      .body = OAuth::formBody(form),
                                      .stop = std::move(stop)});
    if (!response)
        return std::unexpected(response.error());
    return OAuth::parseToken(response->body);
}
