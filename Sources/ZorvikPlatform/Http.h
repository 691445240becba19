#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <expected>
#include <stop_token>
#include <vector>

namespace Http {

struct Header {
    QByteArray name;
    QByteArray value;
};

struct Request {
    QByteArray method = "GET";
    QUrl url;
    std::vector<Header> headers;
    QByteArray body;
    std::chrono::milliseconds timeout = std::chrono::seconds(60); ///< For the whole exchange.
    std::stop_token stop;
};

struct Response {
    int status = 0;
    QByteArray body;
};

/// Sends one request, with no cache and no cookies, and waits for the whole answer: it belongs inside background work.
/// An answer of any status is a Response; the error says why none came. Redirects are followed, but never from HTTPS
/// to HTTP, and never to another origin by a request that has an Authorization header or a body.
[[nodiscard]] std::expected<Response, QString> send(const Request &request);

} // namespace Http
