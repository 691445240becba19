#pragma once

#include <QUrl>

#include <chrono>
#include <expected>
#include <map>
#include <optional>

/// The formats of an authorisation-code sign-in with a proof key (RFC 6749 and RFC 7636).
namespace OAuth {

using Form = std::map<QString, QString>;

struct TokenReply {
    QString accessToken;
    std::optional<QString> refreshToken;
    std::chrono::duration<double> expiresIn;
};

/// 64 characters from the system's secure source, for a verifier or a state.
[[nodiscard]] QString randomString();

/// By the method S256.
[[nodiscard]] QString challenge(const QString &verifier);

/// In the order of the names. It serves as a query too.
[[nodiscard]] QByteArray formBody(const Form &form);

/// The error is in the provider's own words where it gives any.
[[nodiscard]] std::expected<TokenReply, QString> parseToken(const QByteArray &body);

} // namespace OAuth
