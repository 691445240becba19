#include "ZorvikCore/Contacts/Direct/LoopbackServer.h"

#include "ZorvikCore/Text/L10n.h"

#include <QUrl>

namespace {

constexpr qsizetype longestRequest = 16384;

/// Of the first item of that name. One without "=" has none.
std::optional<QString> valueOf(QByteArrayView name, const QByteArray &query)
{
    for (const QByteArray &item : query.split('&')) {
        const qsizetype equals = item.indexOf('=');
        if (QByteArray::fromPercentEncoding(equals < 0 ? item : item.first(equals)) == name)
            return equals < 0 ? std::nullopt : std::optional(QUrl::fromPercentEncoding(item.sliced(equals + 1)));
    }
    return std::nullopt;
}

QByteArray page(const QString &message)
{
    const QByteArray body =
        "<!doctype html><meta charset=utf-8><body style='font:18px -apple-system;padding:40px'>" + message.toUtf8();
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

auto LoopbackServer::parse(const QByteArray &requestLine, const QString &state) -> std::optional<Result>
{
    QByteArrayList pieces = requestLine.split(' ');
    pieces.removeAll(QByteArray());
    if (pieces.size() < 2 || pieces[0] != "GET")
        return std::nullopt;
    const QByteArray query = QUrl::fromEncoded("http://localhost" + pieces[1]).query(QUrl::FullyEncoded).toLatin1();
    if (valueOf("state", query) != state)
        return std::nullopt;
    if (const auto code = valueOf("code", query))
        return *code;
    return std::unexpected(valueOf("error_description", query).value_or(valueOf("error", query).value_or("OAuth")));
}

LoopbackServer::LoopbackServer(QString state)
    : m_state(std::move(state))
{
}

std::expected<quint16, QString> LoopbackServer::start()
{
    auto listener = LoopbackListener::open(longestRequest, std::bind_front(&LoopbackServer::handle, this));
    if (!listener)
        return std::unexpected(L10n::tr("No se pudo preparar el inicio de sesión.") + u' ' + listener.error());
    return m_listener.emplace(std::move(*listener)).port();
}

auto LoopbackServer::code(std::chrono::milliseconds timeout, std::stop_token stop) -> Result
{
    std::unique_lock lock(m_lock);
    if (m_answered.wait_for(lock, stop, timeout, [this] { return m_result.has_value(); }))
        return *m_result;
    return std::unexpected(stop.stop_requested() ? QString() : L10n::tr("Se acabó el tiempo para iniciar sesión."));
}

QByteArray LoopbackServer::handle(const QByteArray &request)
{
    const qsizetype lineEnd = request.indexOf("\r\n");
    const std::optional<Result> result = parse(lineEnd < 0 ? request : request.first(lineEnd), m_state);
    if (!result)
        return page({});

    if (const std::scoped_lock lock(m_lock); !m_result)
        m_result = result;
    m_answered.notify_all();
    return page(*result ? L10n::tr("Listo. Ya puedes cerrar esta pestaña y volver a Zorvik.")
                        : L10n::tr("No se completó el inicio de sesión. Vuelve a Zorvik."));
}
