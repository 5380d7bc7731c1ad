// The queue between the game thread and the audio callback.

#include <gtest/gtest.h>

#include <thread>

#include "sound/spsc_queue.h"

namespace {

TEST(SpscQueue, KeepsOrderRefusesWhenFullAndWrapsAround) {
  sound::SpscQueue<int, 4> q;
  int v = 0;
  EXPECT_FALSE(q.Pop(v));
  for (int round = 0; round < 3; ++round) {  // past the end of the ring more than once
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(q.Push(round * 10 + i));
    EXPECT_FALSE(q.Push(99)) << "full";
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(q.Pop(v));
      EXPECT_EQ(v, round * 10 + i);
    }
    EXPECT_FALSE(q.Pop(v));
  }
}

// A producer and a consumer on two threads: every item arrives once, in order, intact.
TEST(SpscQueue, TwoThreadsPassEveryItemOnceInOrder) {
  struct Item {
    long long Number, Check;  // the two halves must always agree
  };
  constexpr long long kItems = 200000;
  sound::SpscQueue<Item, 64> q;
  std::thread producer([&q] {
    for (long long i = 0; i < kItems;)
      if (q.Push({i, ~i})) ++i;
      else std::this_thread::yield();
  });
  long long expected = 0;
  Item item{};
  while (expected < kItems) {
    if (!q.Pop(item)) {
      std::this_thread::yield();
      continue;
    }
    ASSERT_EQ(item.Number, expected);
    ASSERT_EQ(item.Check, ~expected);
    ++expected;
  }
  producer.join();
  EXPECT_FALSE(q.Pop(item));
}

}  // namespace
