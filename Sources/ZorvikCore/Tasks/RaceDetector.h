#pragma once

// Qt's thread pools, futures and queued calls hand work between threads under futexes inside Qt, which the race
// detector does not see. Where our work crosses such a hand-off, these name it. Without the detector they are nothing.

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZORVIK_RACE_DETECTOR 1
#endif
#endif

#ifdef ZORVIK_RACE_DETECTOR
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the detector chooses these names.
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
#endif

namespace RaceDetector {

#ifdef ZORVIK_RACE_DETECTOR
/// One for all hand-offs, so that taking one over reads nothing of the task that it starts.
inline char handOffs;
#endif

/// What this thread has done so far is seen by the next thread that takes over.
inline void handOver()
{
#ifdef ZORVIK_RACE_DETECTOR
    __tsan_release(&handOffs);
#endif
}

/// This thread sees all that was done before the last hand-over. The first thing that a handed task does.
inline void takeOver()
{
#ifdef ZORVIK_RACE_DETECTOR
    __tsan_acquire(&handOffs);
#endif
}

namespace Detail {

struct TakesOver {
    TakesOver() = default;
    TakesOver(const TakesOver &) { takeOver(); }
    TakesOver(TakesOver &&) noexcept { takeOver(); }
    TakesOver &operator=(const TakesOver &) = default;
    TakesOver &operator=(TakesOver &&) noexcept = default;
    ~TakesOver() = default;
};

struct HandsOver {
    HandsOver() { handOver(); }
    HandsOver(const HandsOver &) { handOver(); }
    HandsOver(HandsOver &&) noexcept { handOver(); }
    HandsOver &operator=(const HandsOver &) = default;
    HandsOver &operator=(HandsOver &&) noexcept = default;
    ~HandsOver() { takeOver(); }
};

} // namespace Detail

/// A task that Qt carries to another thread: a copy or move of it takes over before it reads the task and hands over
/// once it has written it, on whichever thread it is made, and running it does the same around the work. It is the
/// last of its parts to go, and takes over first, also when Qt throws it away unrun.
template <class Task>
class Handed {
public:
    explicit Handed(Task task)
        : m_task(std::move(task))
    {
    }

    template <class Self, class... Arguments>
    decltype(auto) operator()(this Self &&self, Arguments &&...arguments)
    {
        takeOver();
        const Ending ending;
        return std::forward<Self>(self).m_task(std::forward<Arguments>(arguments)...);
    }

private:
    struct Ending {
        Ending() = default;
        Ending(const Ending &) = delete;
        Ending &operator=(const Ending &) = delete;
        ~Ending() { handOver(); }
    };

    [[no_unique_address]] Detail::TakesOver m_entry;
    Task m_task;
    [[no_unique_address]] Detail::HandsOver m_exit;
};

} // namespace RaceDetector
