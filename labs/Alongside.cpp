#include "labs/Alongside.h"

#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "signals/VectorState.h"

namespace {

struct SideTask {
  const std::function<void()>* side = nullptr;  // valid while the caller waits
  std::atomic<bool> claimed{false};
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
};

}  // namespace

void RunAlongside(const std::function<void()>& side, const std::function<void()>& own) {
  auto task = std::make_shared<SideTask>();
  task->side = &side;
  const bool queued = QThreadPool::globalInstance()->tryStart([task] {
    if (task->claimed.exchange(true)) return;  // the caller ran it
    ClearUpperVectorState();  // the pool's last job may have left the wide registers in use
    (*task->side)();
    {
      const std::lock_guard<std::mutex> lock(task->mutex);
      task->done = true;
    }
    task->finished.notify_one();
  });
  own();
  if (!queued || !task->claimed.exchange(true)) {
    side();
    return;
  }
  std::unique_lock<std::mutex> lock(task->mutex);
  task->finished.wait(lock, [&task] { return task->done; });
}
