#include "Zorvik/Home/DashboardModel.h"

#include "ZorvikCore/Storage/Settings.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/Format.h"

namespace {

constexpr auto dateKey = "dashboardLastScan";
constexpr auto junkKey = "dashboardLastJunk";

} // namespace

DashboardModel::DashboardModel(QObject *parent)
    : QObject(parent)
{
    const auto date = Settings::standard().get<QDateTime>(dateKey);
    const auto junk = Settings::standard().get<qint64>(junkKey);
    if (date && junk)
        m_lastScan = {Dates::fromDateTime(*date), *junk};
}

QmlTask DashboardModel::scan(JunkModel *junk, FileListModel *temporary)
{
    if (std::exchange(m_isScanning, true))
        co_return;
    Q_EMIT scanChanged();

    std::vector<QmlTask> scans;
    for (FileListModel *list : junk->activeLists() << temporary) {
        if (!list->isWorking())
            scans.push_back(list->scan());
    }
    for (const QmlTask &scan : scans)
        co_await scan;

    m_lastScan = {Dates::now(), junk->totalSize() + temporary->totalSize()};
    Settings::standard().set(dateKey, Dates::toDateTime(m_lastScan->date));
    Settings::standard().set(junkKey, m_lastScan->junk);
    m_isScanning = false;
    Q_EMIT scanChanged();
}

QmlTask DashboardModel::refresh()
{
    if (m_disk || std::exchange(m_isReadingDisk, true))
        co_return;
    m_disk = co_await background(this, [] { return StorageBreakdown::read(); });
    m_isReadingDisk = false;
    m_isDiskUnknown = !hasDisk();
    Q_EMIT diskChanged();
}

QString DashboardModel::headline() const
{
    if (m_isScanning)
        return L10n::tr("Escaneando…");
    if (!m_lastScan)
        return L10n::tr("Veamos qué puedes limpiar");
    return m_lastScan->junk > 0 ? L10n::tr("Encontramos %@ para revisar", Format::fileSize(m_lastScan->junk))
                                : L10n::tr("¡Todo limpio!");
}

QString DashboardModel::lastScanText() const
{
    using namespace Format;
    if (m_isScanning || !m_lastScan)
        return L10n::tr("Escanear solo mira: no borra nada.");
    return L10n::tr("Último escaneo: %@", date(m_lastScan->date, DateStyle::Abbreviated, TimeStyle::Shortened));
}

double DashboardModel::usedFraction() const
{
    return hasDisk() ? 1 - double(m_disk->free) / double(m_disk->total()) : 0;
}

QString DashboardModel::diskSpace() const
{
    if (!hasDisk())
        return {};
    return L10n::tr("%@ libres de %@", Format::fileSize(m_disk->free), Format::fileSize(m_disk->total()));
}

QVariantList DashboardModel::diskParts() const
{
    if (!hasDisk())
        return {};
    const auto part = [total = double(m_disk->total())](L10n::Key label, qint64 bytes) {
        return QVariantMap{{"label", L10n::tr(label)}, {"bytes", bytes}, {"fraction", double(bytes) / total}};
    };
    return {part("Sistema"_key, m_disk->system), part("Apps"_key, m_disk->apps), part("Tus archivos"_key, m_disk->user),
            part("Libre"_key, m_disk->free)};
}
