#include "platform/jobs/job_system.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

namespace {

using Body = void (*)(void* context, int begin, int end);

thread_local bool insideBatch = false;

// One loop at a time is shared with the workers. A worker joins a loop only while it is open, and the
// caller returns only after closing it and seeing every joined worker leave, so no worker ever touches
// a body whose call has returned.
class Pool {
 public:
  ~Pool() { Resize(0); }

  void Resize(int workers) {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
    threads_.clear();
    stopping_ = false;
    for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
  }

  int Size() const { return static_cast<int>(threads_.size()); }

  void Run(int count, int batchSize, Body body, void* context) {
    std::lock_guard running(runMutex_);
    {
      std::lock_guard lock(mutex_);
      body_ = body;
      context_ = context;
      count_ = count;
      batchSize_ = batchSize;
      batches_ = (count + batchSize - 1) / batchSize;
      next_.store(0, std::memory_order_relaxed);
      error_ = nullptr;
      open_ = true;
      ++generation_;
    }
    wake_.notify_all();
    TakeBatches();
    std::exception_ptr error;
    {
      std::unique_lock lock(mutex_);
      open_ = false;
      done_.wait(lock, [this] { return joined_ == 0; });
      error = error_;
      error_ = nullptr;
    }
    if (error) std::rethrow_exception(error);
  }

 private:
  void Work() {
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || (open_ && generation_ != seen); });
      if (stopping_) return;
      seen = generation_;
      ++joined_;
      lock.unlock();
      TakeBatches();
      lock.lock();
      if (--joined_ == 0) done_.notify_all();
    }
  }

  void TakeBatches() {
    insideBatch = true;
    for (;;) {
      int batch = next_.fetch_add(1, std::memory_order_relaxed);
      if (batch >= batches_) break;
      int begin = batch * batchSize_;
      int end = std::min(count_, begin + batchSize_);
      try {
        body_(context_, begin, end);
      } catch (...) {
        next_.store(batches_, std::memory_order_relaxed);
        std::lock_guard lock(mutex_);
        if (!error_) error_ = std::current_exception();
      }
    }
    insideBatch = false;
  }

  std::mutex runMutex_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
  bool open_ = false;
  uint64_t generation_ = 0;
  int joined_ = 0;
  // The open loop; written under mutex_ before it opens and read by the threads that joined it.
  Body body_ = nullptr;
  void* context_ = nullptr;
  int count_ = 0;
  int batchSize_ = 1;
  int batches_ = 0;
  std::atomic<int> next_{0};
  std::exception_ptr error_;
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

}  // namespace

void JobSystem::SetWorkerCount(int workers) { ThePool().Resize(std::max(workers, 0)); }

int JobSystem::WorkerCount() { return ThePool().Size(); }

void JobSystem::Run(int count, int batchSize, ParallelForBody body, void* context) {
  if (count <= 0) return;
  batchSize = std::max(batchSize, 1);
  Pool& pool = ThePool();
  if (pool.Size() == 0 || insideBatch || count <= batchSize) {
    // Serial: the same batches in order; an exception ends the loop at once.
    for (int begin = 0; begin < count; begin += batchSize)
      body(context, begin, std::min(count, begin + batchSize));
    return;
  }
  pool.Run(count, batchSize, body, context);
}

}  // namespace engine
