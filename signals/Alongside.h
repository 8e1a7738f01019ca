#pragma once
// One computation shared with the other cores: items 0 … count - 1, each independent of the
// others, taken by the caller and by up to three pool threads. Each item computes exactly what it
// would alone, so the results do not depend on which thread took it or when.

#include <functional>
#include <memory>

class SharedLoop {
 public:
  // Offers the items to pool threads at once; the caller goes on with other work (drawing)
  // and takes its share in Finish. item must stay valid, and write nothing the caller reads,
  // until Finish returns.
  SharedLoop(int count, std::function<void(int)> item);
  ~SharedLoop();  // finishes, if Finish was not called

  SharedLoop(const SharedLoop&) = delete;
  SharedLoop& operator=(const SharedLoop&) = delete;

  // Runs the items nobody has taken yet, then waits for those the pool threads are running.
  // If no pool thread has started by then, the caller has run them all and does not wait.
  void Finish();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  bool finished_ = false;
};
