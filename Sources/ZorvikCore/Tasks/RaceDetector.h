#pragma once

// Qt's thread pools and futures order the work that they hand between threads with futexes inside Qt, which the race
// detector does not see. Where work crosses such a hand-off, these name it. Without the detector they are nothing.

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

/// What this thread has done so far is seen by the next thread that takes over `token`.
inline void handOver([[maybe_unused]] const void *token)
{
#ifdef ZORVIK_RACE_DETECTOR
    __tsan_release(const_cast<void *>(token));
#endif
}

/// This thread sees all that was done before `token` was last handed over.
inline void takeOver([[maybe_unused]] const void *token)
{
#ifdef ZORVIK_RACE_DETECTOR
    __tsan_acquire(const_cast<void *>(token));
#endif
}

} // namespace RaceDetector
