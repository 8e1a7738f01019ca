#include "signals/Alongside.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "signals/VectorState.h"

namespace {

// Everything the caller wrote before offering a job comes before the job's first step. The
// pool's own queue guarantees that as well, but through Qt's futex-based mutex, which
// ThreadSanitizer cannot follow in an uninstrumented Qt; this pair of atomic steps shows it.
std::atomic<unsigned> handOff{0};

}  // namespace

struct SharedLoop::Shared {
  int count = 0;
  std::function<void(int)> item;
  std::atomic<int> next{0};
  std::mutex mutex;
  std::condition_variable finished;
  bool closed = false;  // the caller has run what was left: a pool thread starting now has none
  int running = 0;      // pool threads taking items

  void RunItems() {
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) item(i);
  }
};

namespace {

// Pool threads offered the items besides the caller: a few, where the machine has the cores.
int Helpers(int count) {
  constexpr int kMost = 3;
  return std::min({std::max(QThreadPool::globalInstance()->maxThreadCount(), 1), kMost, count - 1});
}

}  // namespace

SharedLoop::SharedLoop(int count, std::function<void(int)> item)
    : shared_(std::make_shared<Shared>()) {
  shared_->count = count;
  shared_->item = std::move(item);
  for (int helper = 0; helper < Helpers(count); ++helper) {
    std::function<void()> job = [shared = shared_] {
      handOff.load(std::memory_order_acquire);
      {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->closed) return;  // the caller has run everything
        ++shared->running;
      }
      ClearUpperVectorState();  // the pool's last job may have left the wide registers in use
      shared->RunItems();
      {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        --shared->running;
      }
      shared->finished.notify_one();
    };
    handOff.fetch_add(1, std::memory_order_release);
    if (!QThreadPool::globalInstance()->tryStart(std::move(job))) break;
  }
}

SharedLoop::~SharedLoop() { Finish(); }

void SharedLoop::Finish() {
  if (finished_) return;
  finished_ = true;
  shared_->RunItems();
  // Pool threads not started by now find nothing to do; those taking items are waited for.
  std::unique_lock<std::mutex> lock(shared_->mutex);
  shared_->closed = true;
  shared_->finished.wait(lock, [this] { return shared_->running == 0; });
}
