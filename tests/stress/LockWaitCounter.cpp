/*
 * Counts, per thread, how often locking a mutex had to wait, by defining pthread_mutex_lock here
 * so that locks in the program pass through it. A ScopedLockWaitCounter raises this thread's
 * counting depth and records the current thread-local totals. While the depth is above zero, the
 * hook first tries the mutex and counts a busy result, then blocks through the C library's own
 * function. In sanitizer builds the hook is left out and isCounting reports false.
 */
#include "LockWaitCounter.h"

#include <atomic>
#include <cerrno>

#include <dlfcn.h>
#include <pthread.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Clang reports sanitizers through __has_feature and GCC through the __SANITIZE_ macros, so both
// checks are needed.
#define OVALMIST_SANITIZER_OWNS_LOCKING 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define OVALMIST_SANITIZER_OWNS_LOCKING 1
#endif

namespace
{
// A depth rather than a flag, so nested counters on one thread keep counting until the outermost
// one ends.
thread_local int countingDepth = 0;
thread_local std::size_t waitCount = 0;
thread_local const void* watched = nullptr;
thread_local std::size_t watchedWaitCount = 0;
} // namespace

#if ! OVALMIST_SANITIZER_OWNS_LOCKING
namespace
{
using LockFunction = int (*) (pthread_mutex_t*);

// Looked up on first use: static constructors elsewhere may lock before this file's would run.
LockFunction systemLock() noexcept
{
    static std::atomic<LockFunction> function { nullptr };
    auto found = function.load (std::memory_order_acquire);
    if (found == nullptr)
    {
        // RTLD_NEXT finds the next definition after this one, so the hook does not call itself.
        found = reinterpret_cast<LockFunction> (dlsym (RTLD_NEXT, "pthread_mutex_lock"));
        function.store (found, std::memory_order_release);
    }
    return found;
}
} // namespace

// Replaces the C library's entry point for this program; every caller in it (JUCE, libstdc++)
// comes here first.
extern "C" int pthread_mutex_lock (pthread_mutex_t* mutex) noexcept
{
    if (countingDepth > 0)
    {
        const int result = pthread_mutex_trylock (mutex);
        // Zero means the lock was taken without waiting; any other error code is passed back
        // unchanged.
        if (result != EBUSY)
            return result;
        ++waitCount;
        if (mutex == watched)
            ++watchedWaitCount;
    }
    return systemLock() (mutex);
}
#endif

namespace ovalmist::test
{
// The totals are never reset, so each counter keeps its own starting values and restores the outer
// counter's watched mutex when it ends.
ScopedLockWaitCounter::ScopedLockWaitCounter (const void* watchedMutex)
    : countAtStart (waitCount),
      watchedCountAtStart (watchedWaitCount),
      previousWatched (watched)
{
    watched = watchedMutex;
    ++countingDepth;
}

ScopedLockWaitCounter::~ScopedLockWaitCounter()
{
    --countingDepth;
    watched = previousWatched;
}

// With waitCount at 7 on construction and 10 now, this returns 3.
std::size_t ScopedLockWaitCounter::getCount() const noexcept { return waitCount - countAtStart; }
std::size_t ScopedLockWaitCounter::getWatchedCount() const noexcept { return watchedWaitCount - watchedCountAtStart; }

bool ScopedLockWaitCounter::isCounting() noexcept
{
#if OVALMIST_SANITIZER_OWNS_LOCKING
    return false;
#else
    return true;
#endif
}
} // namespace ovalmist::test
