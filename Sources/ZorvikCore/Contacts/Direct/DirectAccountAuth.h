#pragma once

#include "ZorvikCore/Contacts/Direct/Keychain.h"
#include "ZorvikCore/Contacts/Direct/OAuth.h"

#include <functional>
#include <mutex>
#include <stop_token>

/// Signs in to the direct accounts and hands out their access tokens, which it keeps in memory only. Every call blocks,
/// and may come from any thread; none waits for another's browser or network.
class DirectAccountAuth {
public:
    using Providers = std::function<DirectProvider(DirectAccount)>;

    /// Shows the sign-in page to the user, and returns at once.
    using Opener = std::function<void(const QUrl &)>;

    [[nodiscard]] static DirectAccountAuth &shared();

    explicit DirectAccountAuth(Providers providers = DirectProvider::published);

    [[nodiscard]] DirectProvider provider(DirectAccount account) const { return m_providers(account); }

    /// Asks the user nothing. Credentials that are locked away are still there, so their account is connected.
    [[nodiscard]] static Keyring::Result<bool> isConnected(DirectAccount account);

    /// Stores nothing unless it succeeds. Once `stop` is requested it fails, with an error that is not for showing.
    [[nodiscard]] std::expected<void, QString> connect(DirectAccount account, const QString &clientID,
                                                       const QString &clientSecret, const Opener &open,
                                                       std::stop_token stop);

    /// Good for another minute at least, or just issued.
    [[nodiscard]] std::expected<QString, QString> accessToken(DirectAccount account);

    /// After a failure the account is still connected.
    [[nodiscard]] std::expected<void, QString> disconnect(DirectAccount account);

private:
    using Moment = std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<double>>;

    struct Access {
        QString token;
        Moment expires;

        /// Counts the connections and disconnections. A reply to a request from before the last one is out of date.
        quint64 epoch = 0;

        void keep(const OAuth::TokenReply &reply);
    };

    [[nodiscard]] std::expected<OAuth::TokenReply, QString>
    requestToken(DirectAccount account, const DirectCredentials &client, OAuth::Form form, std::stop_token stop) const;

    const Providers m_providers;
    std::mutex m_lock;
    std::map<DirectAccount, Access> m_access;
};
