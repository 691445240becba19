#include "ZorvikPlatform/Http.h"

#include "ZorvikPlatform/Linux/BlockingLoop.h"
#include "ZorvikPlatform/Linux/SystemError.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

QNetworkRequest prepared(const Http::Request &request)
{
    QNetworkRequest prepared(request.url);
    for (const auto &[name, value] : request.headers)
        prepared.setRawHeader(name, value);

    const bool isConfidential = prepared.hasRawHeader("Authorization") || !request.body.isEmpty();
    prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          isConfidential ? QNetworkRequest::SameOriginRedirectPolicy
                                         : QNetworkRequest::NoLessSafeRedirectPolicy);
    return prepared;
}

/// Qt also calls a complete answer an error when its status is 400 or above. Those codes follow the transport's own.
bool isTransportError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError
        && (error < QNetworkReply::ContentAccessDenied || error == QNetworkReply::ProtocolFailure);
}

} // namespace

std::expected<Http::Response, QString> Http::send(const Request &request)
{
    if (request.url.scheme() != "https" && request.url.scheme() != "http")
        return systemError(EPROTONOSUPPORT);

    BlockingLoop loop;
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(
        request.method == "GET" ? manager.get(prepared(request))
                                : manager.sendCustomRequest(prepared(request), request.method, request.body));

    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (const int interruption = loop.run(request.timeout, request.stop); interruption != 0)
        return systemError(interruption);

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0 || isTransportError(reply->error()))
        return std::unexpected(reply->errorString());
    return Response{status, reply->readAll()};
}
