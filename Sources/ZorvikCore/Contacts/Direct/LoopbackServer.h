#pragma once

#include "ZorvikPlatform/LoopbackListener.h"

#include <condition_variable>
#include <optional>

/// Where the browser comes back to at the end of one sign-in. It listens from start() until it is destroyed.
class LoopbackServer {
public:
    /// The authorisation code, or why there is none.
    using Result = std::expected<QString, QString>;

    /// Nothing for a request that is not this sign-in's, which is ignored.
    [[nodiscard]] static std::optional<Result> parse(const QByteArray &requestLine, const QString &state);

    explicit LoopbackServer(QString state);

    /// Gives the port.
    [[nodiscard]] std::expected<quint16, QString> start();

    /// Waits for the first result. When it is stopped, the error is an empty text.
    [[nodiscard]] Result code(std::chrono::milliseconds timeout, std::stop_token stop);

private:
    [[nodiscard]] QByteArray handle(const QByteArray &request);

    const QString m_state;
    std::mutex m_lock;
    std::condition_variable_any m_answered;
    std::optional<Result> m_result;
    std::optional<LoopbackListener> m_listener; ///< Last, as its thread uses the rest.
};
