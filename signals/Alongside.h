#pragma once
// One computation shared with the other cores: items 0 … count - 1, each independent of the
// others, taken by the caller and by up to three helper threads. Each item computes exactly what
// it would alone, so the results do not depend on which thread took it or when.

#include <functional>
#include <memory>

class SharedLoop {
 public:
  // Offers the items to helper threads at once; the caller goes on with other work (drawing)
  // and takes its share in Finish. item must stay valid, and write nothing the caller reads,
  // until Finish returns.
  SharedLoop(int count, std::function<void(int)> item);
  ~SharedLoop();  // finishes, if Finish was not called

  SharedLoop(const SharedLoop&) = delete;
  SharedLoop& operator=(const SharedLoop&) = delete;

  // Runs the items nobody has taken yet, then waits for those the helper threads are running.
  // If no helper has started by then, the caller has run them all and does not wait.
  void Finish();

  struct Shared;  // the items and who is taking them, shared with the helper threads

 private:
  std::shared_ptr<Shared> shared_;
  bool finished_ = false;
};
