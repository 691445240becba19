#include "Showcase.h"

#include "Zorvik/Network/NetworkAppsModel.h"
#include "Zorvik/Network/NetworkModel.h"

#include <QTimer>

#include <ctime>

namespace {

/// The share of one core that the whole process takes over so many seconds.
double processorShare(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(std::chrono::seconds(seconds), &loop, &QEventLoop::quit);
    const Stopwatch watch;
    const std::clock_t before = std::clock();
    loop.exec();
    return double(std::clock() - before) / CLOCKS_PER_SEC / watch.seconds();
}

/// The network model alone, and then under the applications tab with every program open.
const Job networkApps("network-apps", "SECONDS", [](const char *argument) {
    const int seconds = QByteArray(argument).toInt();
    NetworkModel network;
    network.run();
    processorShare(1);
    const double idle = processorShare(seconds);

    network.watch();
    Showcase tab("Network/NetworkApps.qml", {{"model", QVariant::fromValue(&network)}});
    tab.longestStall([] {}, [&] { return network.inspection->loadedConnections(); });
    const double open = tab.longestStall([&] {
        for (const auto &app : network.inspection->apps())
            tab.view().findChild<NetworkAppsModel *>()->toggle(app.id);
    });
    return QJsonObject{{"seconds", open},
                       {"idle", idle},
                       {"shown", processorShare(seconds)},
                       {"sockets", qint64(network.inspection->connections().size())}};
});

} // namespace
