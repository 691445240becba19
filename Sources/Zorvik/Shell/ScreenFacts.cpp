#include "Zorvik/Shell/ScreenFacts.h"

#include "Zorvik/Shell/ContentModel.h"
#include "ZorvikCore/Cleaning/RecoveryHistory.h"
#include "ZorvikCore/Text/Format.h"

using Format::fileSize;

namespace {

QStringList when(bool isKnown, QStringList facts)
{
    return isKnown ? std::move(facts) : QStringList();
}

QStringList aboutList(const QString &name, const FileListModel *list)
{
    const SharedItems items = list->items();
    return when(list->hasScanned(),
                {name + ": " + L10n::tr("%lld elementos · %@", items.size(), fileSize(totalSize(items)))});
}

QStringList aboutJunk(const JunkModel &junk)
{
    return aboutList(L10n::tr("Cachés"), junk.caches) + aboutList(L10n::tr("Registros"), junk.logs())
        + aboutList(L10n::tr("Descargas y Papelera"), junk.downloads)
        + when(junk.developerEnabled(), aboutList(L10n::tr("Desarrollo"), junk.developer));
}

QStringList aboutEnergy(const EnergyModel &energy)
{
    const auto kWh = [&](qint64 days) { return Format::decimal(energy.log().total(days, Dates::now()), 3); };
    return when(energy.watts().has_value(),
                {L10n::tr("Consumo ahora: %@ W", Format::decimal(energy.watts().value_or(0), 1))})
        + when(!energy.log().days().empty(), {L10n::tr("Hoy: %@ kWh. Últimos 30 días: %@ kWh", kWh(1), kWh(30))});
}

QStringList aboutOptimizer(const OptimizerModel &optimizer)
{
    const QString memory = L10n::tr("Memoria en uso: %@ de %@", Format::memorySize(optimizer.usedMemory()),
                                    Format::memorySize(optimizer.totalMemory()));
    return when(optimizer.hasSnapshot(), QStringList{memory} + optimizer.findings());
}

QStringList aboutPhotos(const PhotoCleanerModel &photos)
{
    return when(
        photos.hasScanned(),
        {L10n::tr("Grupos de fotos: %lld", photos.groups().size()),
         L10n::tr("Fotos marcadas: %lld (%@)", photos.selectedPhotos().size(), fileSize(photos.selectedSize()))});
}

QStringList aboutContacts(ContactCleanerModel &contacts)
{
    return when(contacts.hasScanned(),
                {L10n::tr("Grupos de contactos repetidos: %lld", contacts.duplicates()->count()),
                 L10n::tr("Fichas incompletas: %lld", contacts.junk->rows()->count())});
}

QStringList aboutNetwork(const NetworkModel &network)
{
    const int devices = network.lan->devices()->count();
    return QStringList{L10n::tr(network.online() ? "Con conexión" : "Sin conexión"),
                       L10n::tr("Datos usados en este ciclo: %@", network.cycle().totalText())}
    + when(network.overLimit(), {L10n::tr("Has llegado a tu límite de datos")})
        + when(devices > 0, {L10n::tr("Aparatos en tu red: %lld", devices)});
}

} // namespace

QStringList screenFacts(const ContentModel &content, Section section)
{
    const QString name = Sections::displayName(section);
    switch (section) {
    case Section::Home:
        return when(content.dashboard->lastScan().has_value(),
                    {content.dashboard->headline(), content.dashboard->lastScanText()})
            + when(content.dashboard->hasDisk(), {content.dashboard->diskSpace()});
    case Section::Energy:
        return aboutEnergy(*content.energy);
    case Section::Optimize:
        return aboutOptimizer(*content.optimizer);
    case Section::Photos:
        return aboutPhotos(*content.photos);
    case Section::Contacts:
        return aboutContacts(*content.contacts);
    case Section::Maintenance:
        return {L10n::tr("Líneas en el informe: %lld", content.maintenance->report().size()),
                L10n::tr(content.maintenance->opensAtLogin() ? "Zorvik se abre al iniciar sesión"
                                                             : "Zorvik no se abre al iniciar sesión")};
    case Section::Network:
        return aboutNetwork(*content.network);
    case Section::Caches:
        return aboutJunk(*content.junk);
    case Section::Temporary:
        return aboutList(name, content.temporary);
    case Section::LargeFiles:
        return aboutList(name, content.largeFiles->list);
    case Section::Installers:
        return aboutList(name, content.installers->list);
    case Section::Projects:
        return aboutList(name, content.projects->list());
    case Section::DiskMap: {
        const int entries = content.diskMap->entries()->count();
        return when(entries > 0, {L10n::tr("%lld elementos · %@", entries, fileSize(content.diskMap->total()))});
    }
    case Section::Duplicates:
        return when(content.duplicates->hasScanned(),
                    {L10n::tr("Grupos de archivos idénticos: %lld (%@ recuperables)", content.duplicates->groupCount(),
                              fileSize(content.duplicates->recoverable()))});
    case Section::Uninstall:
        return when(!content.uninstaller->apps().empty(),
                    {L10n::tr("Apps instaladas: %lld", content.uninstaller->apps().size())});
    case Section::Log:
        return {L10n::tr("Limpiezas guardadas: %lld", RecoveryHistory::shared().records().size())};
    default:
        return {};
    }
}
