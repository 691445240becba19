#include "ZorvikPlatform/Keyring.h"
#include "ZorvikPlatform/Linux/KeptByTheLibrary.h"
#include "ZorvikPlatform/Linux/Module.h"
#include "ZorvikPlatform/Linux/ServiceCall.h"

#include <libsecret/secret.h>

namespace {

/// One dealing with the Secret Service about one item. It has a connection of its own, as the service may have been
/// started, or started again, since the last.
class Request {
public:
    explicit Request(const Keyring::Item &item)
        : m_label(item.service + " (" + item.account + ')')
    {
        g_hash_table_insert(m_attributes.get(), g_strdup("service"), g_strdup(qUtf8Printable(item.service)));
        g_hash_table_insert(m_attributes.get(), g_strdup("account"), g_strdup(qUtf8Printable(item.account)));
        if (reachSessionBus(m_deadline)) {
            m_service.reset(secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION,
                                                     m_deadline.cancellable(), nullptr));
        }
    }

    /// Whether the item is there. A plain lookup would take a locked one for a missing one.
    Keyring::Result<bool> find(Keyring::IfLocked ifLocked)
    {
        if (!m_service)
            return std::unexpected(Keyring::Error::Absent);
        const auto flags = ifLocked == Keyring::IfLocked::AskToUnlock ? SECRET_SEARCH_UNLOCK : SECRET_SEARCH_NONE;
        g_autoptr(GError) error = nullptr;
        g_autolist(SecretItem) items = secret_service_search_sync(m_service.get(), nullptr, m_attributes.get(), flags,
                                                                  m_deadline.cancellable(), &error);
        if (error)
            return std::unexpected(Keyring::Error::Refused);
        if (!items)
            return false;
        m_item.reset(SECRET_ITEM(g_object_ref(items->data)));
        if (!secret_item_load_secret_sync(m_item.get(), m_deadline.cancellable(), nullptr))
            return std::unexpected(secret_item_get_locked(m_item.get()) ? Keyring::Error::Locked
                                                                        : Keyring::Error::Refused);
        return true;
    }

    [[nodiscard]] QByteArray secret() const
    {
        g_autoptr(SecretValue) value = secret_item_get_secret(m_item.get());
        gsize length = 0;
        const char *bytes = secret_value_get(value, &length);
        return {bytes, qsizetype(length)};
    }

    Keyring::Result<void> store(const QByteArray &secret)
    {
        g_autoptr(SecretValue) value = secret_value_new(secret.constData(), secret.size(), "text/plain");
        g_autoptr(GError) error = nullptr;
        if (m_item) {
            secret_item_set_secret_sync(m_item.get(), value, m_deadline.cancellable(), &error);
        } else {
            secret_service_store_sync(m_service.get(), nullptr, m_attributes.get(), SECRET_COLLECTION_DEFAULT,
                                      qUtf8Printable(m_label), value, m_deadline.cancellable(), &error);
        }
        return outcome(error);
    }

    Keyring::Result<void> remove()
    {
        g_autoptr(GError) error = nullptr;
        if (!secret_item_delete_sync(m_item.get(), m_deadline.cancellable(), &error) && !error)
            return std::unexpected(Keyring::Error::Refused); // The user dismissed the service's question.
        return outcome(error);
    }

private:
    static Keyring::Result<void> outcome(const GError *error)
    {
        if (!error)
            return {};
        const bool isLocked = g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED);
        return std::unexpected(isLocked ? Keyring::Error::Locked : Keyring::Error::Refused);
    }

    /// GIO keeps a few bytes of every proxy that the Secret Service's library makes, for good. First, so that it
    /// outlasts everything that the library hands over.
    [[no_unique_address, maybe_unused]] KeptByTheLibrary m_kept;
    Deadline m_deadline{std::chrono::seconds(120)};
    QString m_label;
    std::unique_ptr<GHashTable, void (*)(GHashTable *)> m_attributes{
        g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free), g_hash_table_unref};
    Owned<SecretService> m_service;
    Owned<SecretItem> m_item;
};

class DesktopKeyring final : public Keyring {
public:
    Result<std::optional<QByteArray>> read(const Item &item, IfLocked ifLocked) override
    {
        Request request(item);
        const auto isThere = request.find(ifLocked);
        if (!isThere)
            return std::unexpected(isThere.error());
        return *isThere ? std::optional(request.secret()) : std::nullopt;
    }

    Result<void> write(const Item &item, const QByteArray &secret) override
    {
        Request request(item);
        if (const auto isThere = request.find(IfLocked::AskToUnlock); !isThere)
            return std::unexpected(isThere.error());
        return request.store(secret);
    }

    Result<void> remove(const Item &item) override
    {
        Request request(item);
        const auto isThere = request.find(IfLocked::AskToUnlock);
        if (!isThere)
            return std::unexpected(isThere.error());
        return *isThere ? request.remove() : Result<void>();
    }
};

} // namespace

ZORVIK_MODULE(Keyring, DesktopKeyring)
