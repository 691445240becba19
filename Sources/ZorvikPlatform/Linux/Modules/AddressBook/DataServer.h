#pragma once

#include "Cards.h"

#include <map>

/// The connections to Evolution Data Server, made on first use.
class DataServer {
public:
    template <typename T>
    using Result = AddressBook::Result<T>;

    /// One thread's turn at the server, with a deadline for all that it asks.
    class Session {
    public:
        explicit Session(DataServer &server);
        ~Session();

        [[nodiscard]] const Deadline &deadline() const { return m_deadline; }

        [[nodiscard]] Result<ESourceRegistry *> registry();
        [[nodiscard]] Result<std::vector<AddressBook::Container>> books();
        [[nodiscard]] Result<EBookClient *> client(const QString &book);
        void disconnect();

        /// `query` is in the server's own language.
        [[nodiscard]] Result<std::vector<Contact>> search(const QString &book, const char *query);
        [[nodiscard]] Result<std::vector<Contact>> fetch(const QStringList &ids);

        /// Each for cards of one book.
        Result<void> add(std::span<const Contact> contacts);
        Result<void> modify(std::span<const Contact> contacts);
        Result<void> remove(std::span<const Contact> contacts);

    private:
        /// Makes one call of the library on a book: `request(client, cancellable, error)` says whether it succeeded.
        template <typename Request>
        Result<void> ask(const QString &book, Request request);

        DataServer &m_server;
        std::scoped_lock<std::mutex> m_turn;
        Deadline m_deadline{std::chrono::seconds(120)};
    };

private:
    std::mutex m_lock;

    /// The library runs the context of the thread that made its objects. The default one is the main thread's.
    GMainContext *m_context = g_main_context_new();
    Owned<ESourceRegistry> m_registry;
    std::map<QString, Owned<EBookClient>> m_clients;
};
