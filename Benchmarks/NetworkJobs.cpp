#include "Job.h"

#include "ZorvikCore/Network/AppTraffic.h"

namespace {

/// What the applications tab reads at each refresh, of the sockets that are open now.
const Job sockets("sockets", "PASSES", [](const char *count) {
    const int passes = std::max(QByteArray(count).toInt(), 1);
    AppTraffic traffic;
    size_t apps = 0;
    size_t sockets = 0;

    const Stopwatch watch;
    for (int pass = 0; pass < passes; ++pass) {
        apps = traffic.update(NetworkProcesses::traffic(), Dates::now()).size();
        sockets = NetworkProcesses::connections().size();
    }
    return QJsonObject{{"seconds", watch.seconds() / passes}, {"apps", qint64(apps)}, {"sockets", qint64(sockets)}};
});

} // namespace
