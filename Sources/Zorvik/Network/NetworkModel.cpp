#include "Zorvik/Network/NetworkModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Storage/Settings.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikPlatform/Notifications.h"

using namespace std::chrono_literals;

namespace {

constexpr auto bitsKey = "networkBits";
constexpr auto resetDayKey = "networkResetDay";
constexpr auto limitKey = "networkLimitGB";
constexpr auto alertedCycleKey = "networkAlertedCycle";

constexpr qsizetype historyLength = 60;
constexpr qint64 saveInterval = 30'000;

void append(QList<double> &history, double rate)
{
    history.append(rate);
    if (history.size() > historyLength)
        history.removeFirst();
}

} // namespace

NetworkModel::NetworkModel(QObject *parent)
    : QObject(parent)
    , m_showsBits(Settings::standard().get<bool>(bitsKey).value_or(false))
    , m_resetDay(int(Settings::standard().get<qint64>(resetDayKey).value_or(1)))
    , m_limitGB(int(Settings::standard().get<qint64>(limitKey).value_or(0)))
    , m_measureLatency(2s, std::bind_front(&NetworkModel::pingOnce, this), this,
                       {.perHolder = true, .start = [this](std::stop_token) { return findRouter(); }})
{
    m_sinceSave.start();
    connect(this, &NetworkModel::pathChanged, this, &NetworkModel::latencyChanged); // The verdict depends on it.
}

void NetworkModel::run()
{
    m_monitor.emplace([this] { readPath(); });
    readPath();
    countTraffic();
}

QCoro::Task<> NetworkModel::countTraffic()
{
    const auto baseline = co_await background(this, Links::all);
    m_sampler.sample(baseline, Dates::now());

    for (int samples = 0, idleTicks = 0; co_await delay(this, 1s);) {
        if (m_watchers == 0 && ++idleTicks < 5)
            continue;
        idleTicks = 0;

        const auto links = co_await background(this, Links::all);
        record(m_sampler.sample(links, Dates::now()));
        if (m_sinceSave.hasExpired(saveInterval))
            save();
        samples = (samples + 1) % 10;
        if (samples == 0 && m_watchers > 0)
            co_await refreshDetails();
    }
}

void NetworkModel::record(const NetworkSample &sample)
{
    m_sample = sample;
    append(m_downHistory, sample.download);
    append(m_upHistory, sample.upload);
    m_session += {sample.received, sample.sent};
    m_usage.add({sample.received, sample.sent}, QDate::currentDate());
    Q_EMIT sampled();
    Q_EMIT usageChanged();
}

void NetworkModel::save()
{
    m_usage.save(m_usageFile);
    m_sinceSave.start();
    checkLimit();
}

void NetworkModel::saveBeforeQuitting()
{
    record(m_sampler.sample(Links::all(), Dates::now()));
    save();
}

bool NetworkModel::overLimit() const
{
    return m_limitGB > 0 && cycle().total() >= quint64(m_limitGB) * 1'000'000'000;
}

void NetworkModel::checkLimit()
{
    const auto cycle = double(DataUsage::cycleStart(QDate::currentDate(), m_resetDay).startOfDay().toSecsSinceEpoch());
    if (!overLimit() || Settings::standard().get<double>(alertedCycleKey) == cycle)
        return;
    Settings::standard().set(alertedCycleKey, cycle);
    backgroundPool().start(RaceDetector::Handed(
        [title = L10n::tr("Límite de datos alcanzado"),
         body = L10n::tr("Este periodo ya superaste el límite que elegiste.")] { Notifications::post(title, body); }));
}

void NetworkModel::setResetDay(int day)
{
    Settings::standard().set(resetDayKey, qint64(day));
    assign(m_resetDay, day, this, &NetworkModel::usageChanged);
}

void NetworkModel::setLimitGB(int gigabytes)
{
    Settings::standard().set(limitKey, qint64(gigabytes));
    Settings::standard().remove(alertedCycleKey); // A limit that is set anew may warn anew.
    assign(m_limitGB, gigabytes, this, &NetworkModel::usageChanged);
}

void NetworkModel::setShowsBits(bool shows)
{
    Settings::standard().set(bitsKey, shows);
    assign(m_showsBits, shows, this, &NetworkModel::showsBitsChanged);
}

QCoro::Task<> NetworkModel::readPath()
{
    assign(m_path, co_await background(this, Routes::path), this, &NetworkModel::pathChanged);
    co_await refreshDetails();
}

QmlTask NetworkModel::refreshDetails()
{
    assign(m_details, co_await background(this, NetworkDetails::read), this, &NetworkModel::detailsChanged);
    std::vector<InterfaceRow> rows;
    rows.reserve(m_details.interfaces.size());
    for (const NetworkInterface &interface : m_details.interfaces)
        rows.push_back({interface});
    m_interfaces.setRows(std::move(rows));
}

QCoro::Task<> NetworkModel::findRouter()
{
    if (!m_details.router)
        co_await refreshDetails();
}

QCoro::Task<> NetworkModel::pingOnce(std::stop_token stop)
{
    if (stop.stop_requested())
        co_return;

    const auto router = m_details.router;
    auto nearPing =
        background(this, [router, stop] { return router ? NetworkTools::ping(*router, stop) : std::nullopt; });
    const auto far = co_await background(this, [stop] { return NetworkTools::ping(publicResolver(), stop); });
    const auto near = co_await nearPing;
    if (stop.stop_requested())
        co_return;

    if (router)
        m_gatewayLatency.add(near);
    m_internetLatency.add(far);
    Q_EMIT latencyChanged();
}

QString NetworkModel::verdict() const
{
    return L10n::tr(connectionVerdict(online(), m_gatewayLatency, m_internetLatency));
}
