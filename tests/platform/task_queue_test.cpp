/*
 * Checks that a task posted during a Pause waits, and that one posted after close() is dropped.
 */
#include "platform/task_queue.h"

#include <gtest/gtest.h>

TEST(TaskQueue, WaitsOutAMessageBoxAndDropsWhatComesAfterTheWindow) {
  int wakes = 0;
  int runs = 0;
  platform::TaskQueue queue([&] { ++wakes; });
  {
    const platform::TaskQueue::Pause box(queue);
    queue.post([&] { ++runs; });
    queue.drain();
    // The drain must leave the task queued, not lose it.
    EXPECT_EQ(runs, 0);
  }
  EXPECT_EQ(wakes, 2);
  queue.drain();
  EXPECT_EQ(runs, 1);

  queue.close();
  queue.post([&] { ++runs; });
  queue.drain();
  EXPECT_EQ(runs, 1);
}
