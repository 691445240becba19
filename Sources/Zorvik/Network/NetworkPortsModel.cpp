#include "Zorvik/Network/NetworkPortsModel.h"

#include "Zorvik/Support/Assign.h"
#include "Zorvik/Support/Workspace.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/L10n.h"

using namespace std::chrono_literals;

void NetworkPortsModel::setInspection(InspectionModel *inspection)
{
    m_inspection = inspection;
    if (!inspection)
        return;
    connect(inspection, &InspectionModel::changed, this, &NetworkPortsModel::refresh);
    refresh();
}

void NetworkPortsModel::refresh()
{
    std::vector<PortRow> rows;
    for (const Connection &port : NetworkProcesses::listeningPorts(m_inspection->connections()))
        rows.push_back({port});
    m_ports.setRows(std::move(rows));
}

void NetworkPortsModel::copyPort(const QString &port)
{
    Workspace::copy(port);
    setMessage(L10n::tr("Copiado."));
}

void NetworkPortsModel::copyUrl(const QString &port)
{
    Workspace::copy("http://localhost:" + port);
    setMessage(L10n::tr("Copiado."));
}

void NetworkPortsModel::askToClose(const QString &rowId)
{
    if (const PortRow *row = m_ports.find(rowId); row && !isAsking())
        ask({.port = *row});
}

void NetworkPortsModel::ask(Question question)
{
    m_questions.append(std::move(question));
    Q_EMIT questionChanged();
}

void NetworkPortsModel::confirm()
{
    if (isAsking())
        close(m_questions.first());
    dismiss();
}

void NetworkPortsModel::dismiss()
{
    if (!isAsking())
        return;
    m_questions.removeFirst();
    Q_EMIT questionChanged();
}

QString NetworkPortsModel::warning() const
{
    const Connection port = m_questions.value(0).port;
    return L10n::tr("%@ usa el puerto %@. Perderás lo que no haya guardado.", port.process, port.localPort);
}

QCoro::Task<> NetworkPortsModel::close(Question confirmed)
{
    setMessage({});
    std::optional<bool> isStillOpen;
    if (co_await background(this,
                            [confirmed] { return NetworkProcesses::terminate(confirmed.port, confirmed.force); })) {
        co_await delay(this, 3s);
        isStillOpen =
            co_await background(this, [confirmed] { return NetworkProcesses::isStillListening(confirmed.port); });
    }

    if (isStillOpen == false)
        setMessage(L10n::tr("Programa cerrado."));
    else if (isStillOpen == true && !confirmed.force)
        ask({.port = confirmed.port, .force = true});
    else
        setMessage(L10n::tr("No se pudo cerrar el programa."));
}

void NetworkPortsModel::setMessage(const QString &message)
{
    assign(m_message, message, this, &NetworkPortsModel::messageChanged);
}
