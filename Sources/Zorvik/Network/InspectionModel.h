#pragma once

#include "Zorvik/Support/Loop.h"
#include "ZorvikCore/Network/AppTraffic.h"

#include <QHash>

/// Which programs use the network, and with whom. It keeps the last pass when nobody looks any more.
class InspectionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The network model owns it")
    Q_PROPERTY(Loop *inspect READ inspect CONSTANT)
    Q_PROPERTY(bool loadedConnections READ loadedConnections NOTIFY changed)
    Q_PROPERTY(bool resolvesNames READ resolvesNames WRITE setResolvesNames NOTIFY changed)

public:
    explicit InspectionModel(QObject *parent = nullptr);

    [[nodiscard]] Loop *inspect() { return &m_inspect; }
    [[nodiscard]] bool loadedConnections() const { return m_loadedConnections; }
    [[nodiscard]] const std::vector<AppTraffic::AppRow> &apps() const { return m_apps; }
    [[nodiscard]] const std::vector<Connection> &connections() const { return m_connections; }

    [[nodiscard]] bool resolvesNames() const { return m_resolvesNames; }
    void setResolvesNames(bool resolves);

    /// The address itself unless names are wanted and its name has been found.
    [[nodiscard]] QString hostName(const QString &address) const;

Q_SIGNALS:
    void changed();

private:
    /// The first reading of each run is only a baseline.
    QCoro::Task<> restart();
    QCoro::Task<> readOnce(std::stop_token stop);
    QCoro::Task<> resolve(std::stop_token stop);

    Loop m_inspect; ///< Each view that shows the programs reads them for itself.
    AppTraffic m_traffic;
    std::vector<AppTraffic::AppRow> m_apps;
    std::vector<Connection> m_connections;
    bool m_loadedConnections = false;
    bool m_resolvesNames = false;
    QHash<QString, QString> m_hostNames; ///< Every address that was asked about; one without a name stands for itself.
};
