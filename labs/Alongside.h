#pragma once
// Two independent pieces of a display's computing at once, on the second core. Each piece
// computes exactly what it would alone, so the results do not depend on the timing.

#include <functional>

// Runs side on a pool thread while the caller runs own; returns when both are done. If no pool
// thread has taken side by the time own is done, the caller runs it itself, so it never waits
// for a busy pool. The two must not write anything the other reads or writes.
void RunAlongside(const std::function<void()>& side, const std::function<void()>& own);
