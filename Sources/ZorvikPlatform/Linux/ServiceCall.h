#pragma once

#include <gio/gio.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct Unref {
    void operator()(void *object) const { g_object_unref(object); }
};

template <typename Object>
using Owned = std::unique_ptr<Object, Unref>;

/// The time that a desktop service is given to answer. GLib's clients would wait for ever for one that is stuck.
class Deadline {
public:
    explicit Deadline(std::chrono::seconds patience)
        : m_watchdog([cancellable = m_cancellable.get(), patience](std::stop_token stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, stop, patience, [] { return false; });
            if (!stop.stop_requested())
                g_cancellable_cancel(cancellable);
        })
    {
    }

    [[nodiscard]] GCancellable *cancellable() const { return m_cancellable.get(); }

private:
    Owned<GCancellable> m_cancellable{g_cancellable_new()};
    std::jthread m_watchdog;
};

/// Connects to the session bus, and keeps GLib from ending the program should the bus go away.
[[nodiscard]] inline bool reachSessionBus(const Deadline &deadline, GError **error = nullptr)
{
    // Never let go: the library would make another, with the setting back on.
    GDBusConnection *const bus = g_bus_get_sync(G_BUS_TYPE_SESSION, deadline.cancellable(), error);
    if (bus)
        g_dbus_connection_set_exit_on_close(bus, false);
    return bus != nullptr;
}
