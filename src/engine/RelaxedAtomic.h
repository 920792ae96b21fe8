#pragma once

#include <atomic>

/** A value the audio thread publishes for the window to draw: written and read without ordering,
    since each one stands alone and a stale read only shows up in one frame. Unlike std::atomic it
    can be copied, so the objects that publish stay copyable. */
template <typename Value>
class RelaxedAtomic
{
public:
    constexpr RelaxedAtomic (Value initial = {}) noexcept
        : value (initial)
    {
    }
    RelaxedAtomic (const RelaxedAtomic& other) noexcept
        : value (other.load())
    {
    }

    RelaxedAtomic& operator= (const RelaxedAtomic& other) noexcept
    {
        store (other.load());
        return *this;
    }

    RelaxedAtomic& operator= (Value newValue) noexcept
    {
        store (newValue);
        return *this;
    }

    Value load() const noexcept { return value.load (std::memory_order_relaxed); }
    void store (Value newValue) noexcept { value.store (newValue, std::memory_order_relaxed); }
    operator Value() const noexcept { return load(); }

private:
    std::atomic<Value> value;

    static_assert (std::atomic<Value>::is_always_lock_free);
};
