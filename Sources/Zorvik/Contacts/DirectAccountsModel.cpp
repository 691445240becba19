#include "Zorvik/Contacts/DirectAccountsModel.h"

#include "Zorvik/Contacts/ContactCleanerModel.h"
#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Tasks/Background.h"

namespace {

Keyring::Result<std::set<DirectAccount>> storedAccounts()
{
    std::set<DirectAccount> accounts;
    for (const DirectAccount account : allDirectAccounts) {
        const auto isConnected = DirectAccountAuth::isConnected(account);
        if (!isConnected)
            return std::unexpected(isConnected.error());
        if (*isConnected)
            accounts.insert(account);
    }
    return accounts;
}

} // namespace

DirectAccountsModel::DirectAccountsModel(ContactCleanerModel &cleaner, DirectAccountAuth &auth)
    : QObject(&cleaner)
    , setting(new ConnectModel(auth, std::bind_front(&DirectAccountsModel::add, this), this))
    , m_cleaner(cleaner)
    , m_auth(auth)
{
}

QCoro::Task<> DirectAccountsModel::load()
{
    if (m_isLoaded)
        co_return;
    auto stored = co_await background(this, storedAccounts);
    if (m_isLoaded)
        co_return;
    m_isLoaded = stored.has_value();
    if (stored)
        m_connected.merge(*stored);
    publish(stored ? QString() : Keychain::explain(stored.error()));
}

void DirectAccountsModel::setUp(int accountID)
{
    if (const DirectAccountEntry *row = m_rows.find(accountID))
        setting->open(row->account);
}

QmlTask DirectAccountsModel::disconnectAccount(int accountID)
{
    const auto account = DirectAccount(accountID);
    const auto removed = co_await background(this, [auth = &m_auth, account] { return auth->disconnect(account); });
    if (!removed)
        co_return publish(removed.error());
    m_connected.erase(account);
    publish();
    if (m_cleaner.hasScanned() || m_cleaner.isWorking())
        co_await m_cleaner.scan();
}

QCoro::Task<> DirectAccountsModel::add(DirectAccount account)
{
    m_connected.insert(account);
    publish();
    co_await m_cleaner.scan();
}

void DirectAccountsModel::publish(const QString &keyringProblem)
{
    std::vector<DirectAccountEntry> rows;
    rows.reserve(allDirectAccounts.size());
    for (const DirectAccount account : allDirectAccounts)
        rows.push_back({account, m_auth.provider(account).title, m_connected.contains(account)});
    m_rows.setRows(std::move(rows));
    assign(m_keyringProblem, keyringProblem, this, &DirectAccountsModel::keyringProblemChanged);
}
