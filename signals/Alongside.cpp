#include "signals/Alongside.h"

#include <QThreadPool>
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
  std::atomic<bool> claimed{
      false};  // the pool thread has started, or the caller has given up on it
  std::mutex mutex;
  std::condition_variable finished;
  bool helperDone = false;

  void RunItems() {
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) item(i);
  }
};

SharedLoop::SharedLoop(int count, std::function<void(int)> item)
    : shared_(std::make_shared<Shared>()) {
  shared_->count = count;
  shared_->item = std::move(item);
  std::function<void()> job = [shared = shared_] {
    handOff.load(std::memory_order_acquire);
    if (shared->claimed.exchange(true)) return;  // the caller has run everything
    ClearUpperVectorState();  // the pool's last job may have left the wide registers in use
    shared->RunItems();
    {
      const std::lock_guard<std::mutex> lock(shared->mutex);
      shared->helperDone = true;
    }
    shared->finished.notify_one();
  };
  handOff.fetch_add(1, std::memory_order_release);
  QThreadPool::globalInstance()->tryStart(std::move(job));
}

SharedLoop::~SharedLoop() { Finish(); }

void SharedLoop::Finish() {
  if (finished_) return;
  finished_ = true;
  shared_->RunItems();
  if (!shared_->claimed.exchange(true)) return;  // no pool thread started: nothing to wait for
  std::unique_lock<std::mutex> lock(shared_->mutex);
  shared_->finished.wait(lock, [this] { return shared_->helperDone; });
}
