#pragma once
// A lock-free queue between exactly one producer thread and one consumer thread: the game
// thread pushes, the audio callback pops. Neither ever waits or allocates; a full queue
// refuses the new item.

#include <array>
#include <atomic>
#include <cstddef>

namespace sound {

template <class T, std::size_t Capacity>
class SpscQueue {
  static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "a power of two");

 public:
  // Producer only. False when the queue is full.
  bool Push(const T& item) {
    const std::size_t tail = tail_.load(std::memory_order_relaxed);
    if (tail - head_.load(std::memory_order_acquire) == Capacity) return false;
    items_[tail & (Capacity - 1)] = item;
    tail_.store(tail + 1, std::memory_order_release);  // the item is written before it is seen
    return true;
  }

  // Consumer only. False when the queue is empty.
  bool Pop(T& item) {
    const std::size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_.load(std::memory_order_acquire)) return false;
    item = items_[head & (Capacity - 1)];
    head_.store(head + 1, std::memory_order_release);  // the slot is read before it is reused
    return true;
  }

 private:
  std::array<T, Capacity> items_{};
  // Apart, so that the two threads do not share a cache line for their own counters.
  alignas(64) std::atomic<std::size_t> head_{0};
  alignas(64) std::atomic<std::size_t> tail_{0};
};

}  // namespace sound
