#pragma once

#include "ZorvikCore/Contacts/Direct/DirectAccount.h"
#include "ZorvikPlatform/Keyring.h"

#include <QJsonValue>

/// The user's own OAuth client, and the lasting permission that was granted to it.
struct DirectCredentials {
    QString clientID;
    QString clientSecret; ///< Never sent when empty.
    QString refreshToken;

    [[nodiscard]] static std::optional<DirectCredentials> fromJson(const QJsonValue &value);

    bool operator==(const DirectCredentials &) const = default;
};

/// The credentials of each direct account, in the system's keyring and nowhere else. Every call blocks.
namespace Keychain {

/// Nothing when the item is missing or malformed.
[[nodiscard]] Keyring::Result<std::optional<DirectCredentials>> read(DirectAccount account, Keyring::IfLocked ifLocked);

[[nodiscard]] std::expected<void, QString> save(const DirectCredentials &credentials, DirectAccount account);
[[nodiscard]] std::expected<void, QString> remove(DirectAccount account);

/// What is the matter, in a sentence for the user.
[[nodiscard]] QString explain(Keyring::Error error);

} // namespace Keychain
