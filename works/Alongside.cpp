#include "works/Alongside.h"

#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <mutex>

#include "signals/VectorState.h"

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
  QThreadPool::globalInstance()->tryStart([shared = shared_] {
    if (shared->claimed.exchange(true)) return;  // the caller has run everything
    ClearUpperVectorState();  // the pool's last job may have left the wide registers in use
    shared->RunItems();
    {
      const std::lock_guard<std::mutex> lock(shared->mutex);
      shared->helperDone = true;
    }
    shared->finished.notify_one();
  });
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
