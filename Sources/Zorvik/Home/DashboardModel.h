#pragma once

#include "Zorvik/Junk/JunkModel.h"
#include "ZorvikCore/Monitoring/StorageBreakdown.h"

/// The home screen: the overall scan, what the last one found, and the startup disk.
class DashboardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY scanChanged)
    Q_PROPERTY(QString headline READ headline NOTIFY scanChanged)
    Q_PROPERTY(QString lastScanText READ lastScanText NOTIFY scanChanged)
    Q_PROPERTY(bool hasDisk READ hasDisk NOTIFY diskChanged)
    Q_PROPERTY(bool isDiskUnknown MEMBER m_isDiskUnknown NOTIFY diskChanged)
    Q_PROPERTY(double usedFraction READ usedFraction NOTIFY diskChanged)
    Q_PROPERTY(QString diskSpace READ diskSpace NOTIFY diskChanged)
    Q_PROPERTY(QVariantList diskParts READ diskParts NOTIFY diskChanged)

public:
    struct Scan {
        Date date;
        qint64 junk = 0;
    };

    explicit DashboardModel(QObject *parent = nullptr);

    /// Scans the lists of junk and of temporary files, but for one that is busy, and removes nothing.
    Q_INVOKABLE QmlTask scan(JunkModel *junk, FileListModel *temporary);

    /// Reads the disk until a reading has arrived, and then no more: each one measures folders for seconds.
    Q_INVOKABLE QmlTask refresh();

    [[nodiscard]] bool isScanning() const { return m_isScanning; }
    [[nodiscard]] std::optional<Scan> lastScan() const { return m_lastScan; }
    [[nodiscard]] QString headline() const;
    [[nodiscard]] QString lastScanText() const;

    [[nodiscard]] bool hasDisk() const { return m_disk && m_disk->total() > 0; }
    [[nodiscard]] double usedFraction() const;
    [[nodiscard]] QString diskSpace() const;

    /// Each is `{ label, bytes, fraction }`, with the free space last.
    [[nodiscard]] QVariantList diskParts() const;

Q_SIGNALS:
    void scanChanged();
    void diskChanged();

private:
    bool m_isScanning = false;
    std::optional<Scan> m_lastScan;
    std::optional<StorageBreakdown> m_disk;
    bool m_isReadingDisk = false;
    bool m_isDiskUnknown = false;
};
