#pragma once

#include "Zorvik/Contacts/DirectAccountsModel.h"
#include "Zorvik/Contacts/JunkContactsModel.h"
#include "Zorvik/Contacts/MergeModel.h"
#include "Zorvik/Support/Location.h"
#include "ZorvikCore/Contacts/ContactCleanup.h"

/// The contacts screen: access to the address book, the last scan, and what the last change came to.
class ContactCleanerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString missingService READ missingService NOTIFY statusChanged)
    Q_PROPERTY(Tab tab MEMBER m_tab NOTIFY tabChanged)
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    Q_PROPERTY(bool hasScanned READ hasScanned NOTIFY resultsChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY resultsChanged)
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(RowModel *duplicates READ duplicates CONSTANT)
    Q_PROPERTY(JunkContactsModel *junk MEMBER junk CONSTANT)
    Q_PROPERTY(MergeModel *merging MEMBER merging CONSTANT)
    Q_PROPERTY(DirectAccountsModel *directAccounts MEMBER directAccounts CONSTANT)

public:
    /// Unknown until the address book has answered for the first time.
    enum Status { Unknown, NotDetermined, Denied, Authorized };
    Q_ENUM(Status)

    enum Tab { Duplicates, Junk };
    Q_ENUM(Tab)

    /// Runs in the background, so it holds values only.
    using Change = std::function<ContactCleanup::Report(LocalContactsProvider &)>;

    explicit ContactCleanerModel(QObject *parent = nullptr,
                                 LocalContactsProvider::Opener addressBook = AddressBook::system,
                                 DirectAccountAuth &auth = DirectAccountAuth::shared());

    /// For when the screen is shown. The first time, it finds out the status and the connected accounts.
    Q_INVOKABLE void prepare();
    Q_INVOKABLE QmlTask requestAccess();

    /// Of several at once, only the newest counts.
    Q_INVOKABLE QmlTask scan();

    /// Until the next scan.
    Q_INVOKABLE void keepSeparate(const QString &groupID);
    Q_INVOKABLE void review(const QString &groupID);
    Q_INVOKABLE QmlTask openBackups();

    /// Carries it out, reports it, and scans again if any card is now different.
    QCoro::Task<ContactCleanup::Outcome> perform(Change change);

    [[nodiscard]] Status status() const;
    [[nodiscard]] QString missingService() const;
    [[nodiscard]] bool isWorking() const { return m_isScanning || m_isChanging; }
    [[nodiscard]] bool hasScanned() const { return m_results != nullptr; }
    [[nodiscard]] QString summary() const;
    [[nodiscard]] QString message() const;
    [[nodiscard]] KeyedList<DuplicatesEntry> *duplicates() { return &m_duplicates; }

    JunkContactsModel *const junk;
    MergeModel *const merging;
    DirectAccountsModel *const directAccounts;

Q_SIGNALS:
    void statusChanged();
    void tabChanged();
    void isWorkingChanged();
    void resultsChanged();
    void messageChanged();
    void folderRequested(const Location &folder);

private:
    void show(ContactScan results);

    std::shared_ptr<LocalContactsProvider> m_provider;
    DirectAccountAuth &m_auth;
    std::optional<AddressBook::Authorization> m_authorization;
    Tab m_tab = Duplicates;
    SharedScan m_results;
    KeyedList<DuplicatesEntry> m_duplicates{this};
    quint64 m_newestScan = 0;
    bool m_isScanning = false;
    bool m_isChanging = false;

    /// The two halves of the message. A scan replaces only its own, so it never hides how a change went.
    QString m_outcome;
    QString m_scanWarning;
};
