#include "Zorvik/Support/Loop.h"

#include "ZorvikCore/Tasks/Background.h"

Loop::Loop(std::chrono::milliseconds pause, Round round, QObject *owner)
    : QObject(owner)
    , m_pause(pause)
    , m_round(std::move(round))
{
}

Loop::~Loop()
{
    m_stop.request_stop();
}

void Loop::hold()
{
    if (m_holders++ > 0)
        return;
    m_stop = {};
    run(m_stop.get_token());
}

void Loop::release()
{
    if (--m_holders == 0)
        m_stop.request_stop();
}

QCoro::Task<> Loop::run(std::stop_token stop)
{
    do
        co_await m_round(stop);
    while (!stop.stop_requested() && co_await delay(this, m_pause, stop));
}
