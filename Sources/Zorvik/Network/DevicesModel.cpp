#include "Zorvik/Network/DevicesModel.h"

#include "Zorvik/Support/Assign.h"
#include "Zorvik/Theme/Neon.h"
#include "ZorvikCore/Network/NetworkDevices.h"
#include "ZorvikCore/Storage/Settings.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/L10n.h"

namespace {

using enum LANDevice::Kind;

constexpr auto namesKey = "deviceNames";
constexpr QColor slate{148, 163, 184};

struct Look {
    LANDevice::Kind kind;
    const char *symbol;
    QColor tint;
    L10n::Key description;
};

constexpr Look looks[] = {
    {Router, "wifi.router", Neon::cyan, "Da internet a los demás"_key},
    {ThisMac, "laptopcomputer", Neon::green, "Computadora"_key},
    {Computer, "laptopcomputer", Neon::blue, "Computadora"_key},
    {Phone, "iphone", Neon::blue, "Teléfono o tableta"_key},
    {Tv, "tv", Neon::violet, "Televisor o pantalla"_key},
    {Speaker, "hifispeaker", Neon::violet, "Bocina"_key},
    {Printer, "printer", Neon::gold, "Impresora"_key},
    {Unknown, "questionmark", slate, "Tipo desconocido"_key},
};
constexpr Look hiddenDevice{Unknown, "iphone", slate, "Probablemente un teléfono o computadora"_key};

const Look &lookOf(const LANDevice &device)
{
    if (device.kind == Unknown && device.hasPrivateAddress())
        return hiddenDevice;
    return *std::ranges::find(looks, device.kind, &Look::kind);
}

QVariantMap storedNames()
{
    const auto names = Settings::standard().get<QVariantMap>(namesKey).value_or(QVariantMap());
    return PropertyList::asListOf<QString>(names.values()) ? names : QVariantMap();
}

} // namespace

QString DeviceRow::displayName() const
{
    return customName.value_or(name.value_or(L10n::tr(kind == Router ? "Tu router" : "Dispositivo sin nombre")));
}

QString DeviceRow::badge() const
{
    return kind == Router ? L10n::tr("Router") : kind == ThisMac ? L10n::tr("Esta Mac") : QString();
}

QString DeviceRow::caption() const
{
    return L10n::tr(lookOf(*this).description) + (model ? " · " + *model : QString());
}

QString DeviceRow::symbol() const
{
    return lookOf(*this).symbol;
}

QColor DeviceRow::tint() const
{
    return lookOf(*this).tint;
}

DevicesModel::DevicesModel(QObject *parent)
    : QObject(parent)
    , m_names(storedNames())
{
}

void DevicesModel::show(const auto &devices)
{
    std::vector<DeviceRow> rows;
    rows.reserve(devices.size());
    for (const LANDevice &device : devices)
        rows.push_back({device, PropertyList::as<QString>(m_names.value(device.id()))});
    m_devices.setRows(std::move(rows));
}

QmlTask DevicesModel::scan()
{
    if (m_isScanning)
        co_return;
    assign(m_isScanning, true, this, &DevicesModel::isScanningChanged);
    show(co_await background(this, [] { return NetworkDevices::scan(NetworkDetails::read()); }));
    m_lastScan = Dates::now();
    assign(m_isScanning, false, this, &DevicesModel::isScanningChanged);
}

void DevicesModel::scanIfNeverScanned()
{
    if (!m_lastScan)
        scan();
}

void DevicesModel::rename(const QString &deviceId, const QString &name)
{
    if (const QString trimmed = name.trimmed(); trimmed.isEmpty())
        m_names.remove(deviceId);
    else
        m_names.insert(deviceId, trimmed);
    Settings::standard().set(namesKey, m_names);
    show(m_devices.rows());
}
