#include "Zorvik/MenuBar/MenuBarModel.h"

#include "Zorvik/Support/Assign.h"
#include "ZorvikCore/Tasks/Background.h"
#include "ZorvikCore/Text/RawValue.h"

namespace {

constexpr auto runnerKey = "runner";
constexpr auto sourceKey = "runnerSource";
constexpr auto percentKey = "runnerPercent";
constexpr auto savesEnergyKey = "runnerSavesEnergy";

constexpr qsizetype historyLength = 60;
constexpr qint64 ticksBetweenHardware = 15;
constexpr qint64 ticksBetweenHealth = 900;

constexpr std::array sources{MenuBarModel::Cpu, MenuBarModel::Memory, MenuBarModel::Overall};

/// The stored form, which is also the key of its label.
QString nameOf(MenuBarModel::Source source)
{
    return std::array{"Procesador"_key, "Memoria"_key, "Global"_key}.at(source).toString();
}

} // namespace

MenuBarModel::MenuBarModel(Settings &settings, const Path &root)
    : m_settings(settings)
    , m_root(root)
    , m_runner(caseNamed(settings.get<QString>(runnerKey).value_or(""), Runners::allCases, Runners::rawValue)
                   .value_or(Runner::Android))
    , m_source(caseNamed(settings.get<QString>(sourceKey).value_or(""), sources, nameOf).value_or(Cpu))
    , m_showsPercent(settings.get<bool>(percentKey).value_or(true))
    , m_savesEnergy(settings.get<bool>(savesEnergyKey).value_or(false))
{
    connect(this, &MenuBarModel::measured, this, &MenuBarModel::loadChanged);
    connect(this, &MenuBarModel::sourceChanged, this, &MenuBarModel::loadChanged);
}

QCoro::Task<> MenuBarModel::tick()
{
    if (!m_sampler) {
        m_sampler.emplace(m_root).sample();
        co_return;
    }
    m_stats.sample = m_sampler->sample();
    m_cpuHistory.append(m_stats.sample.cpu);
    if (m_cpuHistory.size() > historyLength)
        m_cpuHistory.removeFirst();
    Q_EMIT measured();

    const qint64 tick = m_ticks++;
    if (tick % ticksBetweenHardware == 0) {
        std::tie(m_stats.battery, m_stats.hardware) = co_await background(
            this, [root = m_root] { return std::pair(BatteryInfo::read(root), HardwareInfo::read()); });
        Q_EMIT measured();
    }
    if (tick % ticksBetweenHealth == 0) {
        m_stats.health = co_await background(this, BatteryHealth::read);
        Q_EMIT measured();
    }
}

double MenuBarModel::load() const
{
    const ResourceSample &sample = m_stats.sample;
    return std::array{sample.cpu, sample.memoryFraction(), sample.overall()}.at(m_source);
}

void MenuBarModel::setRunner(Runner runner)
{
    m_settings.set(runnerKey, Runners::rawValue(runner));
    assign(m_runner, runner, this, &MenuBarModel::runnerChanged);
}

void MenuBarModel::setSource(Source source)
{
    m_settings.set(sourceKey, nameOf(source));
    assign(m_source, source, this, &MenuBarModel::sourceChanged);
}

void MenuBarModel::setShowsPercent(bool on)
{
    m_settings.set(percentKey, on);
    assign(m_showsPercent, on, this, &MenuBarModel::showsPercentChanged);
}

void MenuBarModel::setSavesEnergy(bool on)
{
    m_settings.set(savesEnergyKey, on);
    assign(m_savesEnergy, on, this, &MenuBarModel::savesEnergyChanged);
}

QStringList MenuBarModel::runnerLabels()
{
    QStringList labels;
    for (const Runner runner : Runners::allCases)
        labels.append(L10n::tr(Runners::rawValue(runner)));
    return labels;
}

QVariantList MenuBarModel::sourceOptions()
{
    QVariantList options;
    for (const Source source : sources)
        options.append(QVariantMap{{"label", L10n::tr(nameOf(source))}, {"value", int(source)}});
    return options;
}
