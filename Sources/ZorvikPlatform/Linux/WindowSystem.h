#pragma once

#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

struct xcb_connection_t;

/// A connection of its own to the X server, so that any thread may ask. Without a server there are no windows.
class WindowSystem {
public:
    struct Window {
        quint32 id = 0;
        qint32 pid = 0;
        QString application;          ///< The name that it gives; may be empty.
        bool isPartOfDesktop = false; ///< A panel, the backdrop or the window manager's own.
    };

    WindowSystem();

    /// The top-level windows whose process runs on this machine.
    [[nodiscard]] std::vector<Window> windows() const;

    /// As its close button does.
    void close(const Window &window) const;

    /// Since the last input that the server saw.
    [[nodiscard]] std::optional<std::chrono::milliseconds> idleTime() const;

private:
    [[nodiscard]] quint32 atom(std::string_view name) const;
    [[nodiscard]] QByteArray property(quint32 window, quint32 name) const;
    [[nodiscard]] QList<quint32> identifiers(quint32 window, quint32 name) const;
    [[nodiscard]] qint32 owner(quint32 window) const;

    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> m_connection;
    quint32 m_root = 0;
};
