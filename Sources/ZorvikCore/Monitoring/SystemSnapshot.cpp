#include "ZorvikCore/Monitoring/SystemSnapshot.h"

#include "ZorvikCore/Text/L10n.h"

namespace {

constexpr double busyPercent = 80;
constexpr std::chrono::days longUptime(7);
constexpr qsizetype manyAgents = 8;

std::vector<ProcessUsage> top(std::vector<ProcessUsage> processes, auto measure, size_t count)
{
    std::ranges::stable_sort(processes, std::greater(), measure);
    processes.resize(std::min(processes.size(), count));
    return processes;
}

/// Not a number when the whole is unknown, so that no comparison with it holds.
double ratio(qint64 part, qint64 whole)
{
    return whole > 0 ? double(part) / double(whole) : qQNaN();
}

qint64 wholeDays(std::chrono::duration<double> uptime)
{
    return std::chrono::duration_cast<std::chrono::days>(uptime).count();
}

QStringList largestNames(std::vector<ProcessUsage> processes, const std::set<qint32> &among)
{
    std::erase_if(processes, [&](const ProcessUsage &process) { return !among.contains(process.pid); });
    QStringList names;
    for (const ProcessUsage &process : top(std::move(processes), &ProcessUsage::memory, 3))
        names << process.name;
    return names;
}

} // namespace

std::vector<ProcessUsage> SystemSnapshot::topByMemory() const
{
    return top(processes, &ProcessUsage::memory, 8);
}

std::vector<ProcessUsage> SystemSnapshot::topByCPU() const
{
    return top(processes, &ProcessUsage::cpu, 5);
}

QStringList SystemSnapshot::findings() const
{
    QStringList sentences;
    if (ratio(freeDisk, totalDisk) < 0.10)
        sentences << L10n::tr("Queda menos del 10% del disco libre. Revisa Limpiar basura y Archivos grandes.");
    if (ratio(usedMemory, totalMemory) > 0.85)
        sentences << L10n::tr("La memoria está casi llena. Cierra las apps que no estés usando.");
    for (const ProcessUsage &process : topByCPU()) {
        if (process.cpu > busyPercent)
            sentences << L10n::tr("%@ está usando %lld% de CPU.", process.name, qint64(process.cpu));
    }
    if (uptime > longUptime)
        sentences << L10n::tr("Llevas %lld días sin reiniciar la Mac.", wholeDays(uptime));
    if (loginAgents.size() > manyAgents)
        sentences << L10n::tr("Hay %lld programas que se inician solos.", loginAgents.size());
    return sentences;
}

QStringList SystemSnapshot::safeActions(const std::set<qint32> &closable) const
{
    QStringList sentences;
    if (ratio(freeDisk, totalDisk) < 0.15)
        sentences << L10n::tr("Libera espacio en el disco con las secciones Limpiar basura y Archivos grandes.");
    if (uptime > longUptime)
        sentences << L10n::tr("Reinicia la Mac: lleva %lld días encendida.", wholeDays(uptime));
    for (const ProcessUsage &process : topByCPU()) {
        if (process.cpu <= busyPercent)
            continue;
        if (closable.contains(process.pid)) {
            sentences << L10n::tr("%@ está usando mucho procesador. Si no la estás usando, ciérrala.", process.name);
        } else {
            sentences << L10n::tr("El proceso %@ está usando mucho procesador. No lo cierres a la fuerza; si sigue "
                                  "así, reinicia la Mac.",
                                  process.name);
        }
    }
    if (ratio(usedMemory, totalMemory) > 0.75) {
        if (const QStringList candidates = largestNames(processes, closable); !candidates.isEmpty()) {
            sentences << L10n::tr("La memoria está bastante ocupada. Cierra las apps que no uses, por ejemplo: %@.",
                                  candidates.join(", "));
        }
    }
    if (loginAgents.size() > manyAgents)
        sentences << L10n::tr(
            "Revisa en Ajustes del Sistema, General, Ítems de inicio, los programas que se abren solos.");
    return sentences;
}
