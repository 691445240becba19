#pragma once

#include <QStringList>

/// One card as one source read it. Its texts are as the source gives them, and empty when absent.
struct ContactCard {
    QString id;
    QString accountID;
    QString givenName;
    QString familyName;
    QString nickname;
    QString organization;
    QStringList phones;
    QStringList emails;
    QStringList addresses;
    QStringList urls;
    bool hasPhoto = false;
    qint64 extras = 0; ///< How many further items the card holds.

    [[nodiscard]] QString personName() const;
    [[nodiscard]] QString displayName() const;

    /// How much the card holds, for putting the fullest of several first.
    [[nodiscard]] qint64 richness() const;

    [[nodiscard]] bool isReachable() const { return !phones.isEmpty() || !emails.isEmpty(); }

    bool operator==(const ContactCard &) const = default;
};
