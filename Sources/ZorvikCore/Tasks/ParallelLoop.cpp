#include "ZorvikCore/Tasks/ParallelLoop.h"

#include <QThread>

size_t ParallelLoop::idealThreads()
{
    return size_t(QThread::idealThreadCount());
}

ParallelLoop::ParallelLoop(size_t count, size_t threads, Step step)
    : m_step(std::move(step))
    , m_isFinished(count)
{
    while (m_threads.size() < std::min(threads, count))
        m_threads.emplace_back(&ParallelLoop::work, this);
}

ParallelLoop::~ParallelLoop()
{
    const std::scoped_lock lock(m_lock);
    m_next = m_isFinished.size();
}

void ParallelLoop::waitFor(size_t count)
{
    std::unique_lock lock(m_lock);
    m_awaited = count;
    m_advanced.wait(lock, [this] { return m_firstUnfinished >= m_awaited; });
}

void ParallelLoop::work()
{
    std::unique_lock lock(m_lock);
    while (m_next < m_isFinished.size()) {
        const size_t index = m_next++;
        lock.unlock();
        m_step(index);
        lock.lock();

        m_isFinished[index] = true;
        while (m_firstUnfinished < m_isFinished.size() && m_isFinished[m_firstUnfinished])
            ++m_firstUnfinished;
        if (m_firstUnfinished >= m_awaited)
            m_advanced.notify_one();
    }
}
