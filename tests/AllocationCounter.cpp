/*
 * Counts heap allocations made by the current thread while a ScopedAllocationCounter is alive.
 * Under AddressSanitizer or ThreadSanitizer, a sanitizer malloc hook does the counting. Otherwise
 * the file replaces malloc, calloc, realloc, aligned_alloc, posix_memalign and every operator new,
 * and forwards each to the glibc entry points. All paths call noteAllocation. It adds to a
 * thread-local total only while at least one counter on that thread is alive. Frees are never
 * counted.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// Clang reports sanitizers through __has_feature.
#define OVALMIST_SANITIZER_OWNS_THE_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC defines these macros instead.
#define OVALMIST_SANITIZER_OWNS_THE_HEAP 1
#endif

#if OVALMIST_SANITIZER_OWNS_THE_HEAP
#include <sanitizer/allocator_interface.h>
#endif

namespace
{
// thread_local means allocations on other threads, such as audio or message threads, never reach
// this total. The depth counter lets counters nest.
thread_local int countingDepth = 0;
thread_local std::size_t allocationCount = 0;

inline void noteAllocation() noexcept
{
    if (countingDepth > 0)
        ++allocationCount;
}
} // namespace

#if OVALMIST_SANITIZER_OWNS_THE_HEAP
// The sanitizer's allocator must see every block, so its hook counts instead of replacements.
namespace
{
// The free hook is empty; it is only there to satisfy the install call.
void onSanitizerAllocation (const volatile void*, std::size_t) { noteAllocation(); }
void onSanitizerRelease (const volatile void*) {}

// The runtime refuses a malloc hook without a free hook.
[[maybe_unused]] const int hookInstalled = __sanitizer_install_malloc_and_free_hooks (onSanitizerAllocation, onSanitizerRelease);
} // namespace
#else
// glibc's own entry points; the replacements below forward to them. Replacing malloc itself also
// catches JUCE's HeapBlock and everything else that bypasses operator new.
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
    void* __libc_memalign (std::size_t, std::size_t);
    void __libc_free (void*);
}

namespace
{
// A zero-size request is raised to 1 byte, so new returns a distinct non-null pointer. A null
// result from glibc becomes bad_alloc, as the throwing new requires.
void* allocateOrThrow (std::size_t size)
{
    noteAllocation();
    if (auto* p = __libc_malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAlignedOrThrow (std::size_t size, std::align_val_t alignment)
{
    noteAllocation();
    // The alignment is passed on as memalign's first argument, with the same zero-size handling as
    // allocateOrThrow.
    if (auto* p = __libc_memalign (static_cast<std::size_t> (alignment), size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
} // namespace

extern "C"
{
    // The C entry points pass size 0 through unchanged, since malloc may return null for it.
    void* malloc (std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_malloc (size);
    }

    void* calloc (std::size_t count, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_calloc (count, size);
    }

    void* realloc (void* pointer, std::size_t size) noexcept
    {
        // Every realloc call counts as one allocation, including calls that shrink a block in
        // place.
        noteAllocation();
        return __libc_realloc (pointer, size);
    }

    void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        return __libc_memalign (alignment, size);
    }

    int posix_memalign (void** result, std::size_t alignment, std::size_t size) noexcept
    {
        noteAllocation();
        // Alignments below the pointer size or not a power of two return EINVAL without touching
        // `result`. For example, 24 is rejected, and 8 or 64 is accepted on a 64-bit target.
        if (alignment < sizeof (void*) || (alignment & (alignment - 1)) != 0)
            return 22; // EINVAL
        *result = __libc_memalign (alignment, size);
        return *result != nullptr ? 0 : 12; // ENOMEM
    }
}

// Both the array and the plain forms share one counting path.
void* operator new (std::size_t size) { return allocateOrThrow (size); }
void* operator new[] (std::size_t size) { return allocateOrThrow (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    noteAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    noteAllocation();
    return __libc_malloc (size == 0 ? 1 : size);
}
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAlignedOrThrow (size, alignment); }

// Every delete form frees through glibc, matching the glibc allocation behind the replaced new.
void operator delete (void* p) noexcept { __libc_free (p); }
void operator delete[] (void* p) noexcept { __libc_free (p); }
void operator delete (void* p, std::size_t) noexcept { __libc_free (p); }
void operator delete[] (void* p, std::size_t) noexcept { __libc_free (p); }
void operator delete (void* p, std::align_val_t) noexcept { __libc_free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { __libc_free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { __libc_free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { __libc_free (p); }
#endif

namespace ovalmist::test
{
// Takes a snapshot of the running total instead of resetting it, so an outer counter still sees
// allocations made inside a nested one.
ScopedAllocationCounter::ScopedAllocationCounter()
    : countAtStart (allocationCount)
{
    ++countingDepth;
}
ScopedAllocationCounter::~ScopedAllocationCounter() { --countingDepth; }
// The total only grows on this thread, so the difference is the number of allocations since this
// counter was made.
std::size_t ScopedAllocationCounter::getCount() const noexcept { return allocationCount - countAtStart; }
} // namespace ovalmist::test
