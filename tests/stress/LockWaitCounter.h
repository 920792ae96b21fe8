#pragma once

#include <cstddef>

namespace ovalmist::test
{
/** Counts the mutex acquisitions (pthread_mutex_lock: JUCE's CriticalSection, std::mutex) in which
    the current thread found the mutex held by another thread and had to wait, while an instance
    is alive. Sanitizer builds own the locking functions, so there it counts nothing; the normal
    build checks. */
class ScopedLockWaitCounter
{
public:
    /** watchedMutex, when given, is also counted on its own (a juce::CriticalSection's address is
        its mutex's). */
    explicit ScopedLockWaitCounter (const void* watchedMutex = nullptr);
    ~ScopedLockWaitCounter();

    ScopedLockWaitCounter (const ScopedLockWaitCounter&) = delete;
    ScopedLockWaitCounter& operator= (const ScopedLockWaitCounter&) = delete;

    std::size_t getCount() const noexcept;
    std::size_t getWatchedCount() const noexcept;

    /** False in builds where waits cannot be seen. */
    static bool isCounting() noexcept;

private:
    std::size_t countAtStart, watchedCountAtStart;
    const void* previousWatched;
};
} // namespace ovalmist::test
