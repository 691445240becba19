#include "Zorvik/Network/InspectionModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikPlatform/Resolver.h"

using namespace std::chrono_literals;

namespace {

constexpr int lookupsPerPass = 10;

} // namespace

InspectionModel::InspectionModel(QObject *parent)
    : QObject(parent)
    , m_inspect(2s, std::bind_front(&InspectionModel::readOnce, this), this,
                {.perHolder = true, .start = [this](std::stop_token) { return restart(); }})
{
}

void InspectionModel::setResolvesNames(bool resolves)
{
    assign(m_resolvesNames, resolves, this, &InspectionModel::changed);
}

QString InspectionModel::hostName(const QString &address) const
{
    return m_resolvesNames ? m_hostNames.value(address, address) : address;
}

QCoro::Task<> InspectionModel::restart()
{
    m_traffic.restart();
    co_return;
}

QCoro::Task<> InspectionModel::readOnce(std::stop_token stop)
{
    auto readingTraffic = background(this, NetworkProcesses::traffic);
    auto connections = co_await background(this, NetworkProcesses::connections);
    const auto traffic = co_await readingTraffic;
    if (stop.stop_requested())
        co_return;

    m_apps = m_traffic.update(traffic, Dates::now());
    m_connections = std::move(connections);
    m_loadedConnections = true;
    Q_EMIT changed();
    co_await resolve(stop);
}

/// One at a time, so that a name server that does not answer holds up one thread and no more.
QCoro::Task<> InspectionModel::resolve(std::stop_token stop)
{
    const auto isNew = [this](const Connection &each) {
        return each.remoteHost && !m_hostNames.contains(*each.remoteHost);
    };
    for (int asked = 0; asked < lookupsPerPass && m_resolvesNames && !stop.stop_requested(); ++asked) {
        const auto next = std::ranges::find_if(m_connections, isNew);
        if (next == m_connections.end())
            break;
        const QString address = *next->remoteHost;
        m_hostNames.insert(address, address);
        if (const auto name = co_await background(this, [address] { return Resolver::nameOf(address); })) {
            m_hostNames.insert(address, *name);
            Q_EMIT changed();
        }
    }
}
