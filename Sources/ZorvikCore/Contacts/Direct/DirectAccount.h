#pragma once

#include <QUrl>

#include <array>
#include <map>

/// An account whose contacts are read over its provider's web interface.
enum class DirectAccount { Google, Microsoft };

inline constexpr std::array allDirectAccounts = {DirectAccount::Google, DirectAccount::Microsoft};

/// What Zorvik knows of the provider of a direct account.
struct DirectProvider {
    [[nodiscard]] static DirectProvider published(DirectAccount account);

    [[nodiscard]] QString redirectURI(quint16 port) const;

    QString id;
    QString title;
    QString redirectHost;
    QString scope;
    std::map<QString, QString> extraParameters;
    bool needsSecret = false;
    QUrl authorizationEndpoint;
    QUrl tokenEndpoint;
    QUrl contactsService;
    QUrl console; ///< Where the user registers a client of their own.
};
