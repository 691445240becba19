#pragma once

#include "Zorvik/MenuBar/PanelStats.h"
#include "Zorvik/MenuBar/Runners/Runner.h"
#include "Zorvik/Support/Loop.h"
#include "ZorvikCore/Storage/Settings.h"

/// The runner's settings, and the readings of the machine that drive it and fill its panel.
class MenuBarModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application delegate owns it")
    /// A place in `runners`.
    Q_PROPERTY(int runner READ runnerIndex WRITE setRunnerIndex NOTIFY runnerChanged)
    Q_PROPERTY(QStringList runners READ runnerLabels CONSTANT)
    Q_PROPERTY(Source source READ source WRITE setSource NOTIFY sourceChanged)
    /// Each is `{ label, value }`.
    Q_PROPERTY(QVariantList sources READ sourceOptions CONSTANT)
    Q_PROPERTY(bool showsPercent READ showsPercent WRITE setShowsPercent NOTIFY showsPercentChanged)
    Q_PROPERTY(bool savesEnergy READ savesEnergy WRITE setSavesEnergy NOTIFY savesEnergyChanged)
    Q_PROPERTY(double load READ load NOTIFY loadChanged)
    Q_PROPERTY(QList<double> cpuHistory READ cpuHistory NOTIFY measured)
    Q_PROPERTY(bool hasSample READ hasSample NOTIFY measured)
    Q_PROPERTY(PanelStats stats READ stats NOTIFY measured)

public:
    /// What the load is made of.
    enum Source { Cpu, Memory, Overall };
    Q_ENUM(Source)

    /// `root` is where the kernel's counters and the battery are looked for.
    explicit MenuBarModel(Settings &settings = Settings::standard(), const Path &root = "/");

    /// Ticks every two seconds, starting two seconds from now.
    void measure() { m_loop.hold(); }

    /// The first tick only marks where the next one's processor time starts.
    QCoro::Task<> tick();

    [[nodiscard]] Runner runner() const { return m_runner; }
    void setRunner(Runner runner);
    [[nodiscard]] Source source() const { return m_source; }
    void setSource(Source source);
    [[nodiscard]] bool showsPercent() const { return m_showsPercent; }
    void setShowsPercent(bool on);
    [[nodiscard]] bool savesEnergy() const { return m_savesEnergy; }
    void setSavesEnergy(bool on);

    /// From 0 to 1, and 0 until there is a sample.
    [[nodiscard]] double load() const;

    /// The last two minutes, oldest first, whatever the source.
    [[nodiscard]] QList<double> cpuHistory() const { return m_cpuHistory; }
    [[nodiscard]] bool hasSample() const { return !m_cpuHistory.isEmpty(); }
    [[nodiscard]] const PanelStats &stats() const { return m_stats; }

Q_SIGNALS:
    void runnerChanged();
    void sourceChanged();
    void showsPercentChanged();
    void savesEnergyChanged();
    void loadChanged();
    void measured();

private:
    [[nodiscard]] int runnerIndex() const { return std::to_underlying(m_runner); }
    void setRunnerIndex(int index) { setRunner(Runners::allCases.at(index)); }
    [[nodiscard]] static QStringList runnerLabels();
    [[nodiscard]] static QVariantList sourceOptions();

    Settings &m_settings;
    Path m_root;
    Runner m_runner;
    Source m_source;
    bool m_showsPercent;
    bool m_savesEnergy;

    std::optional<ResourceSampler> m_sampler;
    qint64 m_ticks = 0;
    QList<double> m_cpuHistory;
    PanelStats m_stats;
    Loop m_loop{std::chrono::seconds(2), [this](std::stop_token) { return tick(); }, this};
};
