#include "signals/Alongside.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "signals/VectorState.h"

struct SharedLoop::Shared {
  int count = 0;
  std::function<void(int)> item;
  std::atomic<int> next{0};
  std::mutex mutex;
  std::condition_variable finished;
  bool closed = false;  // the caller has run what was left: a helper starting now has none
  int running = 0;      // helpers taking items

  void RunItems() {
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) item(i);
  }

  // A helper's part: nothing once the caller has closed the loop.
  void Help() {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      if (closed) return;
      ++running;
    }
    ClearUpperVectorState();  // the thread's last job may have left the wide registers in use
    RunItems();
    {
      const std::lock_guard<std::mutex> lock(mutex);
      --running;
    }
    finished.notify_one();
  }
};

namespace {

// The helper threads, started when first needed. The loops of one redraw follow each other
// within a fraction of a millisecond, and a sleeping thread takes longer than that to wake:
// after a loop a helper keeps looking for the next one for a while before it sleeps.
class Helpers {
 public:
  static constexpr int kMost = 3;

  static Helpers& Instance() {
    static Helpers helpers;
    return helpers;
  }

  // Offers the loop to `wanted` helpers; a loop offered before and not yet taken by all it
  // wanted is no longer offered (its caller runs what is left).
  void Offer(const std::shared_ptr<SharedLoop::Shared>& loop, int wanted) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      while (static_cast<int>(threads_.size()) < wanted)
        threads_.emplace_back([this] { Run(); });
      offered_ = loop;
      wanted_ = wanted;
      offers_.fetch_add(1, std::memory_order_release);
    }
    wake_.notify_all();
  }

 private:
  Helpers() = default;
  ~Helpers() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
  }

  void Run() {
    using Clock = std::chrono::steady_clock;
    // Only where every helper has a core of its own beside the caller's.
    const auto awake = std::chrono::microseconds(
        static_cast<int>(std::thread::hardware_concurrency()) > kMost + 1 ? 500 : 0);
    uint64_t seen = 0;
    for (;;) {
      // Looking for the next offer a while, then sleeping until there is one.
      const Clock::time_point until = Clock::now() + awake;
      for (int spins = 0; offers_.load(std::memory_order_acquire) == seen; ++spins) {
#if defined(__SSE2__)
        _mm_pause();
#endif
        if (spins % 64 == 63 && Clock::now() > until) break;
      }
      std::shared_ptr<SharedLoop::Shared> loop;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || (offered_ && wanted_ > 0); });
        if (stop_) return;
        loop = offered_;
        if (--wanted_ == 0) offered_.reset();
        seen = offers_.load(std::memory_order_relaxed);
      }
      loop->Help();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::shared_ptr<SharedLoop::Shared> offered_;
  int wanted_ = 0;                  // helpers the offered loop still wants
  std::atomic<uint64_t> offers_{0};  // how many loops were offered, for the helpers awake
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

// Helpers offered the items besides the caller: a few, where the machine has the cores (the
// application's thread pool's size says how many it may use).
int HelpersFor(int count) {
  return std::max(
      std::min({QThreadPool::globalInstance()->maxThreadCount(), Helpers::kMost, count - 1}), 0);
}

}  // namespace

SharedLoop::SharedLoop(int count, std::function<void(int)> item)
    : shared_(std::make_shared<Shared>()) {
  shared_->count = count;
  shared_->item = std::move(item);
  const int helpers = HelpersFor(count);
  if (helpers > 0) Helpers::Instance().Offer(shared_, helpers);
}

SharedLoop::~SharedLoop() { Finish(); }

void SharedLoop::Finish() {
  if (finished_) return;
  finished_ = true;
  shared_->RunItems();
  // Helpers not started by now find nothing to do; those taking items are waited for.
  std::unique_lock<std::mutex> lock(shared_->mutex);
  shared_->closed = true;
  shared_->finished.wait(lock, [this] { return shared_->running == 0; });
}
