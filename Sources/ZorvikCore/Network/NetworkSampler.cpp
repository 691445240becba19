#include "ZorvikCore/Network/NetworkSampler.h"

#include "ZorvikCore/Network/DataUsage.h"
#include "ZorvikCore/Text/Format.h"

NetworkSample NetworkSampler::sample(const std::optional<std::vector<Link>> &links, Date now)
{
    if (!links)
        return {};

    NetworkSample sample;
    for (const Link &link : *links) {
        if (!link.isAdapter)
            continue;
        const Counters current{link.received, link.sent};
        Counters &known = m_counters.try_emplace(link.name, current).first->second;
        sample.received += growth(known.received, current.received);
        sample.sent += growth(known.sent, current.sent);
        known = current;
        if (!sample.address && !link.ipv4.empty())
            sample.address = link.ipv4.front().address;
    }

    const double seconds = std::chrono::duration<double>(now - m_previous.value_or(now)).count();
    if (seconds > 0) {
        sample.download = double(sample.received) / seconds;
        sample.upload = double(sample.sent) / seconds;
    }
    m_previous = now;
    return sample;
}

QString formatRate(double bytesPerSecond, bool bits)
{
    const double rate = bytesPerSecond > 0 ? bytesPerSecond : 0;
    if (bits) {
        const double megabits = rate * 8 / 1e6;
        return Format::fixed(megabits, megabits < 10 ? 2 : 1) + " Mbps";
    }
    return rate >= 1e6 ? Format::fixed(rate / 1e6, 1) + " MB/s" : Format::fixed(rate / 1000, 0) + " KB/s";
}
