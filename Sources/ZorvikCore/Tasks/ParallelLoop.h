#pragma once

#include <condition_variable>
#include <functional>
#include <thread>
#include <vector>

/// Runs `step(0)` … `step(count - 1)` on threads of its own, starting them in that order, while its maker goes on.
/// Destroying it starts no further step and waits for those under way.
class ParallelLoop {
public:
    using Step = std::function<void(size_t index)>;

    /// One for each processor.
    [[nodiscard]] static size_t idealThreads();

    /// `threads` is at least 1.
    ParallelLoop(size_t count, size_t threads, Step step);
    ~ParallelLoop();

    /// Until all of the first `count` steps have finished.
    void waitFor(size_t count);
    void waitForAll() { waitFor(m_isFinished.size()); }

private:
    void work();

    const Step m_step;
    std::mutex m_lock;
    std::condition_variable m_advanced;
    std::vector<bool> m_isFinished;
    size_t m_next = 0;
    size_t m_firstUnfinished = 0;
    size_t m_awaited = 0;
    std::vector<std::jthread> m_threads; ///< Last, so that they are joined before anything else goes.
};
