/*
 * Checks that a parallel loop gives the same batches and the same results however many workers
 * share it. Loop runs one ParallelFor and records what happened in an Outcome, which the tests
 * compare between worker counts or with expected values. The worker count is state of the whole
 * JobSystem that outlasts a test, so each test sets it before its loops.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/jobs/job_system.h"

using namespace engine;

namespace {

// Work whose float result depends on the order of its own steps, so a batch split differently or an index
// visited twice shows up in the results.
float Work(int i) {
  // An index costs 1 to 17 steps: 0 and 17 take one, 16 takes seventeen. Batches therefore end at
  // uneven times.
  float acc = 0;
  for (int k = 0; k <= i % 17; ++k) acc = acc * 0.5f + std::sin(static_cast<float>(i * 31 + k));
  return acc;
}

struct Outcome {
  std::vector<float> results;
  std::vector<int> visits;
  std::vector<std::pair<int, int>> batches;
};

Outcome Loop(int count, int batchSize) {
  Outcome run;
  run.results.assign(count, 0);
  // Atomic, so that an index wrongly visited by two threads is counted as 2 and not lost in a
  // race.
  std::vector<std::atomic<int>> visits(count);
  std::mutex mutex;
  JobSystem::ParallelFor(count, batchSize, [&](int begin, int end) {
    {
      // The lock covers only the shared list; holding it during Work would make the batches run
      // one after another.
      std::lock_guard lock(mutex);
      run.batches.emplace_back(begin, end);
    }
    for (int i = begin; i < end; ++i) {
      visits[i].fetch_add(1);
      // No lock is needed while batches do not overlap, since different threads then write
      // different elements.
      run.results[i] = Work(i);
    }
  });
  for (auto& v : visits) run.visits.push_back(v.load());
  // Threads record their batches in any order; sorting makes the list comparable.
  std::sort(run.batches.begin(), run.batches.end());
  return run;
}

}  // namespace

TEST(JobSystem, VisitsEveryIndexOnceInFixedBatchesOnAnyNumberOfThreads) {
  const std::pair<int, int> cases[] = {{0, 32},    {1, 32},   {31, 32}, {32, 32}, {33, 32},
                                       {1000, 32}, {1000, 1}, {100, 0}, {65, 7}};
  for (auto [count, batchSize] : cases) {
    SCOPED_TRACE(testing::Message() << "count " << count << ", batch " << batchSize);
    JobSystem::SetWorkerCount(0);
    Outcome serial = Loop(count, batchSize);
    JobSystem::SetWorkerCount(3);
    Outcome parallel = Loop(count, batchSize);

    EXPECT_EQ(serial.visits, std::vector<int>(count, 1));
    EXPECT_EQ(parallel.visits, std::vector<int>(count, 1));
    // Floats are compared exactly: the same steps in the same order must give the same bits.
    EXPECT_EQ(parallel.results, serial.results);
    // A batch size of 0 counts as 1, so the case {100, 0} expects 100 batches of one index.
    int size = std::max(batchSize, 1);
    std::vector<std::pair<int, int>> expected;
    // 65 by 7 gives nine full batches and a last one of {63, 65}; a count of 0 gives none.
    for (int b = 0; b < count; b += size) expected.emplace_back(b, std::min(count, b + size));
    EXPECT_EQ(serial.batches, expected);
    EXPECT_EQ(parallel.batches, expected);
  }
}

TEST(JobSystem, WorkersTakeBatchesBesideTheCaller) {
  JobSystem::SetWorkerCount(3);
  EXPECT_EQ(JobSystem::WorkerCount(), 3);
  // Every batch waits until batches run on two threads at once, which only a pool can do.
  std::atomic<int> inside{0};
  std::atomic<bool> overlapped{false};
  JobSystem::ParallelFor(8, 1, [&](int, int) {
    inside.fetch_add(1);
    // The wait is bounded, 2000 sleeps of at least 100 microseconds, so without a pool the test
    // fails instead of hanging.
    for (int spin = 0; spin < 2000 && !overlapped; ++spin) {
      if (inside.load() > 1) overlapped = true;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    // Leaving lowers the count again, so batches that run one after another never reach 2.
    inside.fetch_sub(1);
  });
  EXPECT_TRUE(overlapped);
}

TEST(JobSystem, NestedLoopRunsOnTheBatchThread) {
  JobSystem::SetWorkerCount(2);
  std::vector<int> sums(4, 0);
  JobSystem::ParallelFor(4, 1, [&](int begin, int) {
    auto self = std::this_thread::get_id();
    // Batches of 3, 3, 3 and 1 add 0 to 9, which is 45. They all run on the outer batch's thread,
    // so the plain += on its own slot needs no lock.
    JobSystem::ParallelFor(10, 3, [&](int b, int e) {
      EXPECT_EQ(std::this_thread::get_id(), self);
      for (int i = b; i < e; ++i) sums[begin] += i;
    });
  });
  EXPECT_EQ(sums, std::vector<int>(4, 45));
}

TEST(JobSystem, ExceptionReachesTheCallerAndThePoolGoesOn) {
  for (int workers : {0, 3}) {
    JobSystem::SetWorkerCount(workers);
    EXPECT_THROW(JobSystem::ParallelFor(100, 4,
                                        [](int begin, int) {
                                          // With batches of 4, 40 is the start of a batch, so
                                          // exactly one of the 25 can throw.
                                          if (begin == 40) throw std::runtime_error("bad batch");
                                        }),
                 std::runtime_error);
    Outcome after = Loop(100, 4);
    EXPECT_EQ(after.visits, std::vector<int>(100, 1));
  }
}
