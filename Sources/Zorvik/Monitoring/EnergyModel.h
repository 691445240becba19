#pragma once

#include "Zorvik/Support/Loop.h"
#include "ZorvikCore/Monitoring/EnergyLog.h"
#include "ZorvikCore/Storage/Settings.h"

/// Measures the power draw for as long as the program runs, and keeps the energy log stored.
class EnergyModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application delegate owns it")

public:
    struct Moment {
        Date date = Dates::now();
        /// Stands still while the machine is suspended.
        std::chrono::steady_clock::time_point awake = std::chrono::steady_clock::now();
    };

    static inline const QString key = QStringLiteral("energyLog");

    /// `root` is where the battery is looked for.
    explicit EnergyModel(Settings &settings = Settings::standard(), Path root = "/");

    /// Ticks now, and then every 30 seconds.
    void record() { m_loop.hold(); }

    /// Credits the interval that ends here with the reading taken at its start, and takes the next reading.
    QCoro::Task<> tick(Moment now);

    [[nodiscard]] const EnergyLog &log() const { return m_log; }
    [[nodiscard]] std::optional<double> watts() const { return m_watts; }

Q_SIGNALS:
    void logChanged();
    void wattsChanged();

private:
    Settings &m_settings;
    Path m_root;
    EnergyLog m_log;
    std::optional<double> m_watts;
    Moment m_last;
    Loop m_loop;
};
