#include "ZorvikPlatform/PropertyList.h"

#include "ZorvikPlatform/FileSystem.h"
#include "ZorvikPlatform/Linux/Module.h"
#include "ZorvikPlatform/Linux/PropertyListCodec.h"
#include "ZorvikPlatform/Linux/PropertyListLimits.h"

namespace {

/// Settings and records are property lists. Without the module every one of them would look damaged and be set aside,
/// so its absence ends the program, as a missing library did before the program started.
const PropertyListCodec &codec()
{
    static const auto *const loaded = Module::load<PropertyListCodec>("PropertyLists");
    if (!loaded)
        qFatal("The PropertyLists module cannot be loaded, so no property list can be read or written");
    return *loaded;
}

} // namespace

std::optional<QVariantMap> PropertyList::parse(const QByteArray &data)
{
    return PropertyListLimits::admit(data) ? codec().parse(data) : std::nullopt;
}

std::optional<QVariantMap> PropertyList::read(const Path &file)
{
    const auto data = FileSystem::read(file, PropertyListLimits::bytes);
    return data ? parse(*data) : std::nullopt;
}

QByteArray PropertyList::toXml(const QVariantMap &dictionary)
{
    return codec().toXml(dictionary);
}
