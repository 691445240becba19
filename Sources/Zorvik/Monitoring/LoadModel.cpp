#include "Zorvik/Monitoring/LoadModel.h"

QCoro::Task<> LoadModel::measure(std::stop_token run)
{
    const ResourceSample sample = m_sampler.sample();

    // The first sample of a run only marks where the next one starts.
    if (std::exchange(m_primedRun, run) != run)
        co_return;
    m_sample = sample;
    Q_EMIT sampled();
}
