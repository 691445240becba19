#pragma once

#include "Zorvik/Support/KeyedList.h"
#include "Zorvik/Support/QmlTask.h"
#include "ZorvikCore/Network/LANDevice.h"
#include "ZorvikPlatform/Date.h"

#include <QColor>

struct DeviceRow : LANDevice {
    Q_GADGET
    Q_PROPERTY(QString deviceId READ key)
    Q_PROPERTY(QString displayName READ displayName)
    Q_PROPERTY(QString editableName READ editableName)
    Q_PROPERTY(QString badge READ badge)
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(QString symbol READ symbol)
    Q_PROPERTY(QColor tint READ tint)
    Q_PROPERTY(QString ip MEMBER ip)
    Q_PROPERTY(QString mac READ macText)

public:
    std::optional<QString> customName;

    [[nodiscard]] QString displayName() const;
    [[nodiscard]] QString editableName() const { return customName.value_or(name.value_or(QString())); }
    [[nodiscard]] QString badge() const;
    [[nodiscard]] QString caption() const;
    [[nodiscard]] QString symbol() const;
    [[nodiscard]] QColor tint() const;
    [[nodiscard]] QString macText() const { return mac.value_or(QString()); }

    [[nodiscard]] QString key() const { return id(); }
    bool operator==(const DeviceRow &) const = default;
};

/// The devices that the last scan of the local network found, and the names that the user has given them.
class DevicesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The network model owns it")
    Q_PROPERTY(RowModel *devices READ devices CONSTANT)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY isScanningChanged)

public:
    explicit DevicesModel(QObject *parent = nullptr);

    /// The previous devices stay until it ends. Nothing happens while one is under way.
    Q_INVOKABLE QmlTask scan();
    Q_INVOKABLE void scanIfNeverScanned();

    /// A blank name brings back the one that the device announces.
    Q_INVOKABLE void rename(const QString &deviceId, const QString &name);

    [[nodiscard]] KeyedList<DeviceRow> *devices() { return &m_devices; }
    [[nodiscard]] bool isScanning() const { return m_isScanning; }

Q_SIGNALS:
    void isScanningChanged();

private:
    void show(const auto &devices);

    KeyedList<DeviceRow> m_devices{this};
    bool m_isScanning = false;
    std::optional<Date> m_lastScan;
    QVariantMap m_names; ///< Texts, by device id.
};
