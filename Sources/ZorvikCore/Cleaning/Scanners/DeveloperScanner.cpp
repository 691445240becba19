#include "ZorvikCore/Cleaning/Scanners/DeveloperScanner.h"

#include "ZorvikCore/Disk/FileDates.h"
#include "ZorvikCore/Disk/FileSizer.h"
#include "ZorvikPlatform/Places.h"
#include "ZorvikPlatform/PropertyList.h"

namespace {

ScanItem buildProducts(const Path &url)
{
    const QString note = L10n::tr("Xcode lo vuelve a generar; la siguiente compilación tarda más");
    return {url, FileSizer::size(url), "Xcode DerivedData", FileDates::lastUsed(url), Safety::Safe, note};
}

std::optional<ScanItem> idleSimulator(const Path &url, Date now)
{
    const auto device = PropertyList::read(url / "device.plist");
    if (!device)
        return std::nullopt;
    const auto lastBoot = PropertyList::as<QDateTime>(device->value("lastBootedAt")).transform(Dates::fromDateTime);
    if (lastBoot && now - *lastBoot < std::chrono::days(90))
        return std::nullopt;

    const QString name = PropertyList::as<QString>(device->value("name")).value_or(L10n::tr("Simulador"));
    const QString note = L10n::tr("Se pierden las apps y datos guardados en ese simulador");
    return ScanItem{url, FileSizer::size(url), "Simulador: " + name, lastBoot, Safety::Review, note};
}

ScanItem packageCache(const QString &tool, const Path &url, const QString &warning)
{
    return {url,    FileSizer::size(url), L10n::tr("Caché de %@", tool), FileDates::lastUsed(url), Safety::Review,
            warning};
}

} // namespace

DeveloperScanner::DeveloperScanner(const Path &home)
    : m_derivedData(home / "Library/Developer/Xcode/DerivedData")
    , m_devices(home / "Library/Developer/CoreSimulator/Devices")
    , m_npm(home / ".npm")
    , m_caches(Places(home).folder(Place::Caches))
{
}

std::vector<ScanItem> DeveloperScanner::scan(Date now) const
{
    std::vector<ScanItem> items;
    for (const Path &url : Walker::list(m_derivedData, {.skipsHidden = true}))
        items.push_back(buildProducts(url));
    for (const Path &url : Walker::list(m_devices, {.skipsHidden = true})) {
        if (auto simulator = idleSimulator(url, now))
            items.push_back(std::move(*simulator));
    }
    items.push_back(packageCache("npm", m_npm / "_cacache", L10n::tr("npm volverá a descargar los paquetes")));
    items.push_back(packageCache("pip", m_caches / "pip", L10n::tr("pip volverá a descargar los paquetes")));
    items.push_back(
        packageCache("Homebrew", m_caches / "Homebrew", L10n::tr("Homebrew volverá a descargar los instaladores")));

    std::erase_if(items, [](const ScanItem &item) { return item.size <= 0; });
    return largestFirst(std::move(items));
}
