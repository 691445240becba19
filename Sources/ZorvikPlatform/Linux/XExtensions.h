#pragma once

#include <QtGlobal>

#include <chrono>
#include <optional>

struct xcb_connection_t;

/// What the XExtensions module offers: what two extensions of the X server answer, over a connection of the caller's.
/// Safe on any thread.
class XExtensions {
public:
    virtual ~XExtensions() = default;

    /// The process that made the window, from the server, which knows who is connected. Zero when unknown.
    [[nodiscard]] virtual qint32 owner(xcb_connection_t *connection, quint32 window) const = 0;

    /// Since the last input that the server saw.
    [[nodiscard]] virtual std::optional<std::chrono::milliseconds> idleTime(xcb_connection_t *connection,
                                                                            quint32 root) const = 0;
};
