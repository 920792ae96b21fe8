#pragma once

#include <cstddef>

namespace ovalmist::test
{
/** Counts heap allocations (malloc, calloc, realloc, aligned allocation and every operator new)
    made by the current thread while an instance is alive. */
class ScopedAllocationCounter
{
public:
    ScopedAllocationCounter();
    ~ScopedAllocationCounter();

    ScopedAllocationCounter (const ScopedAllocationCounter&) = delete;
    ScopedAllocationCounter& operator= (const ScopedAllocationCounter&) = delete;

    std::size_t getCount() const noexcept;

private:
    std::size_t countAtStart;
};
} // namespace ovalmist::test
