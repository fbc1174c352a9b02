// Runs a loop body over batches of indices, on the calling thread or spread over a small worker pool.
// The batches depend only on the count and the batch size, so a body that writes only the entries of its
// own indices gives the same result whichever thread runs which batch.
#pragma once

#include <type_traits>
#include <utility>

namespace engine {

class JobSystem {
 public:
  // Calls body(begin, end) for consecutive ranges of at most `batchSize` indices that together cover
  // [0, count) once each, and returns when all of them are done. A batch size below 1 counts as 1. A call
  // made from inside a batch runs its batches on that thread. When the body throws, the batches not yet
  // begun are skipped and the first exception is rethrown here once the running ones have finished.
  template <typename F>
  static void ParallelFor(int count, int batchSize, F&& body) {
    using Body = std::remove_reference_t<F>;
    Run(
        count, batchSize,
        [](void* context, int begin, int end) { (*static_cast<Body*>(context))(begin, end); },
        const_cast<void*>(static_cast<const void*>(&body)));
  }

  // Worker threads that take batches beside the calling thread. 0, the default, runs every batch on the
  // calling thread. Call it from the main thread while no loop runs.
  static void SetWorkerCount(int workers);
  static int WorkerCount();

 private:
  using ParallelForBody = void (*)(void* context, int begin, int end);
  static void Run(int count, int batchSize, ParallelForBody body, void* context);
};

}  // namespace engine
