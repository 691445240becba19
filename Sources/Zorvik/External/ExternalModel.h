#pragma once

#include "Zorvik/Support/KeyedList.h"
#include "Zorvik/Support/Location.h"
#include "Zorvik/Support/Loop.h"

struct VolumeRow {
    Q_GADGET
    Q_PROPERTY(Location folder MEMBER folder)
    Q_PROPERTY(QString space READ space)
    Q_PROPERTY(double usedFraction READ usedFraction)

public:
    Location folder;
    qint64 total = 0; ///< Zero when the volume does not say.
    qint64 free = 0;

    [[nodiscard]] QString space() const;
    [[nodiscard]] double usedFraction() const { return total > 0 ? double(total - free) / double(total) : 0; }

    [[nodiscard]] const Path &key() const { return folder.path; }
    bool operator==(const VolumeRow &) const = default;
};

/// The external volumes that are mounted, followed for as long as the screen is shown.
class ExternalModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content model owns it")
    Q_PROPERTY(RowModel *volumes READ volumes CONSTANT)
    Q_PROPERTY(bool hasScanned MEMBER m_hasScanned NOTIFY hasScannedChanged)
    Q_PROPERTY(Loop *watching READ watching CONSTANT)

public:
    /// `root` is where the kernel's files are looked for.
    explicit ExternalModel(QObject *parent = nullptr, Path root = "/");

    [[nodiscard]] KeyedList<VolumeRow> *volumes() { return &m_volumes; }
    [[nodiscard]] Loop *watching() { return &m_watching; }

Q_SIGNALS:
    void hasScannedChanged();

private:
    QCoro::Task<> refresh(std::stop_token stop);

    Path m_root;
    KeyedList<VolumeRow> m_volumes{this};
    bool m_hasScanned = false;
    Loop m_watching;
};
