#include "Zorvik/Contacts/ContactCleanerModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Cleaning/DeletionLog.h"
#include "ZorvikCore/Contacts/Local/ContactBackup.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikPlatform/FileSystem.h"

using Authorization = AddressBook::Authorization;
using ContactCleanup::Outcome;

ContactCleanerModel::ContactCleanerModel(QObject *parent, LocalContactsProvider::Opener addressBook,
                                         DirectAccountAuth &auth)
    : QObject(parent)
    , junk(new JunkContactsModel(*this))
    , merging(new MergeModel(*this))
    , directAccounts(new DirectAccountsModel(*this, auth))
    , m_provider(std::make_shared<LocalContactsProvider>(DeletionLog::shared(), std::move(addressBook)))
    , m_auth(auth)
{
}

void ContactCleanerModel::prepare()
{
    if (!m_authorization)
        requestAccess();
    directAccounts->load();
}

QmlTask ContactCleanerModel::requestAccess()
{
    const Authorization answer =
        co_await background(this, [provider = m_provider] { return provider->authorization(); });
    assign(m_authorization, answer, this, &ContactCleanerModel::statusChanged);
}

QmlTask ContactCleanerModel::scan()
{
    const quint64 number = ++m_newestScan;
    assign(m_isScanning, true, this, &ContactCleanerModel::isWorkingChanged);
    co_await directAccounts->load();
    auto results =
        co_await background(this, [provider = m_provider, auth = &m_auth, connected = directAccounts->connected()] {
            return ContactScan::run(*provider, *auth, connected);
        });
    if (number != m_newestScan)
        co_return;

    const QString warning =
        results ? results->warning : L10n::tr("No se pudieron leer los contactos: %@", results.error());
    assign(m_scanWarning, warning, this, &ContactCleanerModel::messageChanged);
    if (results)
        show(std::move(*results));
    assign(m_isScanning, false, this, &ContactCleanerModel::isWorkingChanged);
}

void ContactCleanerModel::keepSeparate(const QString &groupID)
{
    std::vector<DuplicatesEntry> rows = m_duplicates.rows();
    std::erase_if(rows, [&](const DuplicatesEntry &row) { return row.id == groupID; });
    m_duplicates.setRows(std::move(rows));
}

void ContactCleanerModel::review(const QString &groupID)
{
    if (const DuplicatesEntry *row = m_duplicates.find(groupID); row && row->canMerge())
        merging->open(*row);
}

QmlTask ContactCleanerModel::openBackups()
{
    const Path folder = co_await background(this, [] {
        Path folder = ContactBackup::defaultFolder();
        std::ignore = FileSystem::createFolder(folder);
        return folder;
    });
    Q_EMIT folderRequested({folder});
}

QCoro::Task<Outcome> ContactCleanerModel::perform(Change change)
{
    assign(m_isChanging, true, this, &ContactCleanerModel::isWorkingChanged);
    const auto [outcome, message] =
        co_await background(this, [provider = m_provider, change] { return change(*provider); });
    m_outcome = message;
    m_scanWarning.clear();
    Q_EMIT messageChanged();
    if (outcome == Outcome::Done || outcome == Outcome::PartlyDone)
        co_await scan();
    assign(m_isChanging, false, this, &ContactCleanerModel::isWorkingChanged);
    co_return outcome;
}

ContactCleanerModel::Status ContactCleanerModel::status() const
{
    if (!m_authorization)
        return Unknown;
    if (m_authorization == Authorization::NotDetermined)
        return NotDetermined;
    return m_authorization == Authorization::Authorized ? Authorized : Denied;
}

QString ContactCleanerModel::missingService() const
{
    if (m_authorization == Authorization::NoSession)
        return L10n::tr("Zorvik no pudo conectar con la sesión del escritorio (D-Bus).");
    if (m_authorization == Authorization::NoService)
        return L10n::tr(
            "El servicio de contactos del escritorio (Evolution Data Server) no está instalado o no responde.");
    return {};
}

QString ContactCleanerModel::summary() const
{
    if (!m_results)
        return {};
    QStringList badges;
    for (const ContactAccount &account : m_results->accounts)
        badges.append(account.badge());
    return L10n::tr("%lld fichas en ", m_results->total) + badges.join(", ");
}

QString ContactCleanerModel::message() const
{
    return m_outcome.isEmpty() || m_scanWarning.isEmpty() ? m_outcome + m_scanWarning
                                                          : m_outcome + u' ' + m_scanWarning;
}

void ContactCleanerModel::show(ContactScan results)
{
    m_results = std::make_shared<const ContactScan>(std::move(results));
    std::vector<DuplicatesEntry> rows;
    for (const DuplicateContacts &group : m_results->duplicates)
        rows.push_back({group.id(), m_results, &group});
    m_duplicates.setRows(std::move(rows));
    junk->show(m_results);
    Q_EMIT resultsChanged();
}
