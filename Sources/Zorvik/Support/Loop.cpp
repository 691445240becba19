#include "Zorvik/Support/Loop.h"

#include "ZorvikCore/Tasks/Background.h"

Loop::Loop(std::chrono::milliseconds pause, Round round, QObject *owner)
    : Loop(pause, std::move(round), owner, {})
{
}

Loop::Loop(std::chrono::milliseconds pause, Round round, QObject *owner, Runs runs)
    : QObject(owner)
    , m_pause(pause)
    , m_round(std::move(round))
    , m_runs(std::move(runs))
{
}

Loop::~Loop()
{
    for (std::stop_source &running : m_running)
        running.request_stop();
}

void Loop::hold()
{
    if (m_holders++ > 0 && !m_runs.perHolder)
        return;
    run(m_running.emplace_back().get_token());
}

void Loop::release()
{
    if (m_holders == 0 || (--m_holders > 0 && !m_runs.perHolder))
        return;
    m_running.back().request_stop();
    m_running.pop_back();
}

QCoro::Task<> Loop::run(std::stop_token stop)
{
    if (m_runs.start)
        co_await m_runs.start(stop);
    do
        co_await m_round(stop);
    while (!stop.stop_requested() && co_await delay(this, m_pause, stop));
}
