#pragma once

// A fixed-size queue between exactly two threads: one pushes, the other
// pops. Neither side waits for the other, takes a lock or allocates, so a
// sound thread can use it.

#include <array>
#include <atomic>
#include <cstddef>
#include <type_traits>

namespace QMMultiMedia {

template <typename T, std::size_t Capacity>
class SpscRing
{
    static_assert(Capacity > 0 && (Capacity & (Capacity - 1)) == 0, "the capacity is a power of two");
    static_assert(std::is_trivially_copyable<T>::value, "items are copied without side effects");

public:
    // Producer side. False when the ring is full.
    bool push(const T& item)
    {
        const std::size_t tail = m_tail.load(std::memory_order_relaxed);
        if (tail - m_head.load(std::memory_order_acquire) == Capacity)
            return false;
        m_items[tail & (Capacity - 1)] = item;
        m_tail.store(tail + 1, std::memory_order_release);
        return true;
    }

    // Producer side: how many pushes would succeed now.
    std::size_t freeSlots() const
    {
        return Capacity - (m_tail.load(std::memory_order_relaxed) - m_head.load(std::memory_order_acquire));
    }

    // Consumer side. False when the ring is empty.
    bool pop(T* item)
    {
        const std::size_t head = m_head.load(std::memory_order_relaxed);
        if (m_tail.load(std::memory_order_acquire) == head)
            return false;
        *item = m_items[head & (Capacity - 1)];
        m_head.store(head + 1, std::memory_order_release);
        return true;
    }

private:
    // Apart, so that the two sides do not share a cache line.
    alignas(64) std::atomic<std::size_t> m_head{0};
    alignas(64) std::atomic<std::size_t> m_tail{0};
    std::array<T, Capacity> m_items{};
};

} // namespace QMMultiMedia
