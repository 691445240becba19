#pragma once

#include "ZorvikCore/Contacts/ContactSourceProvider.h"
#include "ZorvikCore/Contacts/Local/ContactNotes.h"
#include "ZorvikPlatform/AddressBook.h"

#include <QMap>

#include <mutex>

class DeletionLog;

/// The address book of this machine, and the only source whose cards can be changed. No card changes before it is in a
/// backup, whose location every change gives back. The calls block, and run one at a time from whatever thread.
class LocalContactsProvider final : public ContactSourceProvider {
public:
    /// Not called before the address book is first needed.
    using Opener = std::function<AddressBook *()>;

    struct Merge {
        Path backup;
        QStringList groupsNotMoved; ///< Those that the principal card's account did not let it join.
    };

    struct MergeFailure {
        MergeFailure(QString text, bool hasChangedPrincipal = false)
            : text(std::move(text))
            , hasChangedPrincipal(hasChangedPrincipal)
        {
        }

        QString text;
        bool hasChangedPrincipal;
    };

    /// For each card id, the new text of each phone that is to change.
    using PhoneChanges = QMap<QString, QMap<QString, QString>>;

    explicit LocalContactsProvider(DeletionLog &log, Opener open = AddressBook::system);

    [[nodiscard]] static ContactAccount::Kind kind(AddressBook::Container::Type type, const QString &name);

    /// Asks the user, on a host that does so and has not yet.
    [[nodiscard]] AddressBook::Authorization authorization();

    [[nodiscard]] QString name() const override;
    [[nodiscard]] bool isConfigured() const override { return true; }
    [[nodiscard]] std::expected<std::vector<ContactAccount>, QString> accounts() override;
    [[nodiscard]] std::expected<std::vector<ContactCard>, QString> contacts() override;

    [[nodiscard]] std::expected<Path, QString> remove(const QStringList &ids, const ContactNotes::Notes &notes,
                                                      const Path &backupFolder);
    [[nodiscard]] std::expected<Merge, MergeFailure> merge(const QString &master, const QStringList &others,
                                                           const ContactNotes::Notes &notes, const Path &backupFolder);
    [[nodiscard]] std::expected<Path, QString> backUp(const QStringList &ids, const Path &backupFolder);
    [[nodiscard]] std::expected<Path, QString> reformatPhones(const PhoneChanges &changes, const Path &backupFolder);

private:
    [[nodiscard]] std::expected<std::vector<AddressBook::Container>, QString> containers();
    void record(std::span<const Contact> contacts, const QString &action, const AddressBook::Result<void> &outcome);

    std::mutex m_lock;
    DeletionLog &m_log;
    Opener m_open;
};
