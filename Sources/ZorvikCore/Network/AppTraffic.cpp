#include "ZorvikCore/Network/AppTraffic.h"

#include "ZorvikCore/Network/DataUsage.h"

std::vector<AppTraffic::AppRow> AppTraffic::update(const std::vector<ProcessTraffic> &reading, Date now)
{
    const double seconds = std::chrono::duration<double>(now - m_previousDate.value_or(now)).count();
    std::vector<AppRow> rows;
    for (const ProcessTraffic &process : reading) {
        AppRow row{.id = process.pid, .name = process.name};
        quint64 &total = m_totals[process.pid];

        // Under another name, the id has gone to another program.
        const auto before = m_previous.find(process.pid);
        if (seconds > 0 && before != m_previous.end() && before->second.name == process.name) {
            const quint64 received = growth(before->second.received, process.received);
            const quint64 sent = growth(before->second.sent, process.sent);
            total += received + sent;
            row.download = double(received) / seconds;
            row.upload = double(sent) / seconds;
        }
        row.sessionBytes = total;
        if (total > 0 || process.received > 0 || process.sent > 0)
            rows.push_back(std::move(row));
    }
    std::ranges::stable_sort(rows, std::greater(),
                             [](const AppRow &row) { return std::pair(row.download + row.upload, row.sessionBytes); });

    m_previous.clear();
    for (const ProcessTraffic &process : reading)
        m_previous.try_emplace(process.pid, process);
    m_previousDate = now;
    return rows;
}
