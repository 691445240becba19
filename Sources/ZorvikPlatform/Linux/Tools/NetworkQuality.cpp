#include "ZorvikPlatform/Linux/Tools/NetworkQuality.h"

#include "ZorvikPlatform/Http.h"
#include "ZorvikPlatform/Linux/BlockingLoop.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <numeric>

using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

constexpr auto publicConfiguration = "https://mensura.cdn-apple.com/api/v1/gm/config";

struct Server {
    QUrl small;
    QUrl large;
    QUrl upload;
};

std::optional<Server> serverAt(const QUrl &configuration, const std::stop_token &stop)
{
    const auto answer = Http::send({.url = configuration, .timeout = 10s, .stop = stop});
    if (!answer || answer->status != 200)
        return std::nullopt;

    const QJsonObject urls = QJsonDocument::fromJson(answer->body).object().value("urls").toObject();
    const auto url = [&urls](QString key) {
        return QUrl(urls.value(urls.contains(key) ? key : key.remove("https_")).toString());
    };
    const Server server{url("small_https_download_url"), url("large_https_download_url"), url("https_upload_url")};
    const auto isWeb = [](const QUrl &each) { return each.scheme() == "https" || each.scheme() == "http"; };
    return isWeb(server.small) && isWeb(server.large) && isWeb(server.upload) ? std::optional(server) : std::nullopt;
}

enum class Load { None, Download, Upload };

/// One stretch of the test: transfers that keep the line full, and beside them one small request after another.
class Phase {
public:
    struct Result {
        double bitsPerSecond = 0;
        std::vector<double> roundTrips; ///< In milliseconds.
    };

    Phase(Server server, Load load)
        : m_server(std::move(server))
        , m_load(load)
        , m_payload(load == Load::Upload ? 8'000'000 : 0, 'z')
    {
    }

    /// Nothing when a transfer fails or the test is stopped.
    std::optional<Result> run(milliseconds duration, const std::stop_token &stop)
    {
        if (m_load != Load::None)
            std::ranges::for_each(m_connections, std::bind_front(&Phase::transfer, this));
        probe();

        // The first quarter is for the connections to open and the buffers along the way to fill.
        if (m_loop.run(duration / 4, stop) != ETIMEDOUT)
            return std::nullopt;
        m_bytes = 0;
        m_roundTrips.clear();
        QElapsedTimer clock;
        clock.start();
        if (m_loop.run(duration - duration / 4, stop) != ETIMEDOUT)
            return std::nullopt;
        return Result{double(m_bytes) * 8e9 / double(clock.nsecsElapsed()), m_roundTrips};
    }

private:
    static QNetworkRequest request(const QUrl &url)
    {
        QNetworkRequest request(url);
        request.setRawHeader("Accept-Encoding", "identity");
        request.setRawHeader("Content-Type", "application/octet-stream");
        return request;
    }

    void transfer(QNetworkAccessManager &connection)
    {
        QNetworkReply *reply = nullptr;
        if (m_load == Load::Download) {
            reply = connection.get(request(m_server.large));
            QObject::connect(reply, &QIODevice::readyRead, &m_loop,
                             [this, reply] { m_bytes += reply->skip(reply->bytesAvailable()); });
        } else {
            reply = connection.post(request(m_server.upload), m_payload);
            QObject::connect(reply, &QNetworkReply::uploadProgress, &m_loop,
                             [this, counted = 0LL](qint64 sent) mutable {
                                 m_bytes += std::max(sent - std::exchange(counted, sent), 0LL);
                             });
        }
        QObject::connect(reply, &QNetworkReply::finished, &m_loop, [this, reply, &connection] {
            reply->deleteLater();
            if (reply->error() == QNetworkReply::NoError)
                transfer(connection);
            else
                m_loop.exit(EIO);
        });
    }

    void probe()
    {
        QElapsedTimer clock;
        clock.start();
        QNetworkReply *reply = m_probes.get(request(m_server.small));
        QObject::connect(reply, &QNetworkReply::finished, &m_loop, [this, reply, clock] {
            reply->deleteLater();
            if (reply->error() == QNetworkReply::NoError)
                m_roundTrips.push_back(double(clock.nsecsElapsed()) / 1e6);
            QTimer::singleShot(50ms, &m_loop, [this] { probe(); });
        });
    }

    Server m_server;
    Load m_load;
    QByteArray m_payload;
    qint64 m_bytes = 0;
    std::vector<double> m_roundTrips;

    // A manager each, or HTTP/2 would put them all on one connection.
    std::array<QNetworkAccessManager, 6> m_connections;
    QNetworkAccessManager m_probes;
    BlockingLoop m_loop; ///< Goes first, and with it every connection to a reply.
};

/// Without the slowest twentieth, as the draft asks.
double trimmedMean(std::vector<double> values)
{
    std::ranges::sort(values);
    values.resize(values.size() - values.size() / 20);
    return std::reduce(values.begin(), values.end()) / double(values.size());
}

QString option(const ToolCall &call, std::string_view name, const QString &fallback)
{
    const auto found = std::ranges::find(call.arguments, name);
    return call.arguments.end() - found > 1 ? QString::fromStdString(found[1]) : fallback;
}

} // namespace

std::optional<ToolResult> Tools::networkQuality(const ToolCall &call)
{
    const milliseconds duration = std::chrono::seconds(option(call, "-M", "20").toInt());
    const auto server = serverAt(option(call, "-C", publicConfiguration), call.stop);
    const auto idle = server ? Phase(*server, Load::None).run(duration / 10, call.stop) : std::nullopt;
    const auto down = idle ? Phase(*server, Load::Download).run(duration * 9 / 20, call.stop) : std::nullopt;
    const auto up = down ? Phase(*server, Load::Upload).run(duration * 9 / 20, call.stop) : std::nullopt;
    if (!up || down->bitsPerSecond == 0 || up->bitsPerSecond == 0)
        return ToolResult{.status = 1};

    QJsonObject report{{"dl_throughput", down->bitsPerSecond}, {"ul_throughput", up->bitsPerSecond}};
    if (!idle->roundTrips.empty())
        report["base_rtt"] = std::ranges::min(idle->roundTrips);

    std::vector<double> loaded = down->roundTrips;
    loaded.insert(loaded.end(), up->roundTrips.begin(), up->roundTrips.end());
    if (!loaded.empty())
        report["responsiveness"] = 60'000 / trimmedMean(std::move(loaded));
    return ToolResult{.output = QJsonDocument(report).toJson()};
}
