#pragma once

#include "ZorvikPlatform/Descriptor.h"

#include <QByteArray>
#include <QString>

#include <expected>
#include <functional>
#include <thread>

/// A TCP port that only this machine can reach. Each connection is read once, answered once and closed.
class LoopbackListener {
public:
    /// Gives the reply to what a connection sent. It runs on the listener's own thread.
    using Responder = std::function<QByteArray(const QByteArray &request)>;

    /// On a port that the system picks. The error is the system's own text.
    [[nodiscard]] static std::expected<LoopbackListener, QString> open(qsizetype longestRequest, Responder respond);

    [[nodiscard]] quint16 port() const { return m_port; }

private:
    LoopbackListener(quint16 port, std::jthread thread);

    quint16 m_port;
    std::jthread m_thread; ///< Finishes the reply under way before it ends.
};
