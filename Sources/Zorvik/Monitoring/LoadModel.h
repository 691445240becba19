#pragma once

#include "Zorvik/Monitoring/Figures.h"
#include "Zorvik/Support/Loop.h"
#include "ZorvikCore/Monitoring/ResourceSampler.h"

/// A ResourceSample as views see it.
struct ShownSample : ResourceSample {
    Q_GADGET
    QML_VALUE_TYPE(shownSample)
    Q_PROPERTY(double cpu MEMBER cpu)
    Q_PROPERTY(QString cpuPercent READ cpuPercent)
    Q_PROPERTY(double memoryFraction READ memoryFraction)
    Q_PROPERTY(QString memoryPercent READ memoryPercent)
    Q_PROPERTY(qint64 usedMemory READ usedMemory)
    Q_PROPERTY(qint64 totalMemory MEMBER totalMemory)
    Q_PROPERTY(qint64 active MEMBER active)
    Q_PROPERTY(qint64 wired MEMBER wired)
    Q_PROPERTY(qint64 compressed MEMBER compressed)
    Q_PROPERTY(qint64 swap MEMBER swap)
    Q_PROPERTY(QString pressure READ pressureLabel)
    /// 0 is normal, 1 a warning and 2 critical.
    Q_PROPERTY(int pressureRank READ pressureRank)

public:
    [[nodiscard]] QString cpuPercent() const { return Figures::percent(cpu); }
    [[nodiscard]] QString memoryPercent() const { return Figures::percent(memoryFraction()); }
    [[nodiscard]] QString pressureLabel() const { return L10n::tr(rawValue(pressure)); }
    [[nodiscard]] int pressureRank() const { return std::to_underlying(pressure); }
};

/// The processor and memory load, every two seconds while its loop is held. The first sample comes after one pause.
class LoadModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Loop *loop MEMBER loop CONSTANT)
    Q_PROPERTY(bool hasSample READ hasSample NOTIFY sampled)
    Q_PROPERTY(ShownSample sample READ sample NOTIFY sampled)

public:
    static constexpr std::chrono::seconds tick{2};

    using QObject::QObject;

    [[nodiscard]] bool hasSample() const { return m_sample.has_value(); }
    [[nodiscard]] ShownSample sample() const { return {m_sample.value_or(ResourceSample())}; }

    Loop *const loop = new Loop(tick, std::bind_front(&LoadModel::measure, this), this);

Q_SIGNALS:
    void sampled();

private:
    QCoro::Task<> measure(std::stop_token run);

    ResourceSampler m_sampler;
    std::stop_token m_primedRun;
    std::optional<ResourceSample> m_sample;
};
