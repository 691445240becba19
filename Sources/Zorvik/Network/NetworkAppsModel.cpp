#include "Zorvik/Network/NetworkAppsModel.h"

#include "ZorvikCore/Text/L10n.h"

QString NetworkAppsRow::name() const
{
    if (isApp)
        return app.name;
    if (connection.proto.isEmpty())
        return L10n::tr("Sin conexiones visibles.");
    return connection.remotePort ? remoteName + " : " + *connection.remotePort
                                 : connection.localHost + " : " + connection.localPort;
}

QString NetworkAppsRow::scope() const
{
    if (!connection.remoteHost)
        return {};
    switch (scopeOf(*connection.remoteHost)) {
    case AddressScope::ThisMac:
        return L10n::tr("Esta Mac");
    case AddressScope::LocalNetwork:
        return L10n::tr("Tu red local");
    case AddressScope::Multicast:
        return L10n::tr("Difusión en la red");
    case AddressScope::Internet:
        break;
    }
    return L10n::tr("Internet");
}

void NetworkAppsModel::setInspection(InspectionModel *inspection)
{
    m_inspection = inspection;
    if (!inspection)
        return;
    connect(inspection, &InspectionModel::changed, this, &NetworkAppsModel::refresh);
    refresh();
}

void NetworkAppsModel::toggle(int pid)
{
    if (!m_open.remove(pid))
        m_open.insert(pid);
    refresh();
}

void NetworkAppsModel::refresh()
{
    std::vector<NetworkAppsRow> rows;
    for (const AppTraffic::AppRow &app : m_inspection->apps()) {
        const bool isOpen = m_open.contains(app.id);
        rows.push_back({.id = QString::number(app.id), .pid = app.id, .isApp = true, .isOpen = isOpen, .app = app});
        if (!isOpen)
            continue;
        for (const Connection &connection : m_inspection->connections()) {
            if (connection.pid == app.id) {
                rows.push_back({.id = connection.id(),
                                .pid = app.id,
                                .connection = connection,
                                .remoteName = m_inspection->hostName(connection.remoteHost.value_or(QString()))});
            }
        }
        if (rows.back().isApp)
            rows.push_back({.id = QString::number(app.id) + " none", .pid = app.id});
    }
    m_rows.setRows(std::move(rows));
}
