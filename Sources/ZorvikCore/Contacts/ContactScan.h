#pragma once

#include "ZorvikCore/Contacts/Analysis/ContactAnalyzer.h"
#include "ZorvikCore/Contacts/ContactSourceProvider.h"
#include "ZorvikCore/Contacts/Direct/DirectAccount.h"

#include <QSet>

#include <set>

class DirectAccountAuth;

/// What one reading of every source found.
struct ContactScan {
    /// Blocks. It fails only when the address book does: a direct account that fails is left out, with a warning.
    [[nodiscard]] static std::expected<ContactScan, QString>
    run(ContactSourceProvider &addressBook, DirectAccountAuth &auth, const std::set<DirectAccount> &connected);

    /// Null when the scan read no such account.
    [[nodiscard]] const ContactAccount *account(const QString &id) const;

    [[nodiscard]] bool isReadOnly(const ContactCard &card) const { return readOnlyAccounts.contains(card.accountID); }

    std::vector<ContactAccount> accounts;
    QSet<QString> readOnlyAccounts;
    qint64 total = 0;
    std::vector<DuplicateContacts> duplicates;
    std::vector<JunkContact> junk;
    QString warning; ///< About the last direct account that could not be read.
};
