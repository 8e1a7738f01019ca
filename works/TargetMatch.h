#pragma once
// A target to reach: the state and the model its parameter set gives, how far the student's
// picture is from it, and the training's random targets. The comparison reads the models'
// results (the lines of a spectrum, the samples of a signal), never pixels.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "plot/DataSeries.h"
#include "state/CellLayout.h"
#include "state/LabState.h"
#include "works/Assignment.h"
#include "works/CellFrame.h"
#include "works/WorkData.h"
#include "works/WorkResults.h"

struct WorkRow;

// How far the student's picture is from the target's.
struct TargetMatch {
  double percent = 100;  // the larger of the lines' and the signal's difference, in per cent
  // The student's spectrum has every line the target's has (work 5 builds it step by step):
  // where it has not, the missing lines cannot count as found.
  bool complete = true;
  bool reached = false;  // complete and within the target's tolerance
};

// The state the program starts in (the work-5 parameters filled as the window's creation fills
// them): what a target's settings are applied to.
LabState TargetBaseState();

// The target's state: the work entered, its settings committed as the panel commits them, the
// step control where the target says. Nothing, and the reason in `error`, for settings the work
// refuses.
std::optional<LabState> TargetState(const WorkRow& row, const StepTarget& target,
                                    QString* error = nullptr);

// The target's model for the cells the student's picture is drawn in.
std::unique_ptr<WorkData> ComputeTarget(const WorkRow& row, const StepTarget& target,
                                        const CellLayout& cells, const TextWidth& textWidth,
                                        QString* error = nullptr);

// The lines' difference: the sum over the lines of |student's height - target's height| over the
// sum of the target's heights, in per cent. Lines are paired by their place on the axis (within
// a quarter of the target's line spacing); a line without a partner counts with its whole
// height. The student's lines beyond the target's axis extent are not looked at.
double LinesDifference(const DataSeries& current, const DataSeries& target);

// The signal's difference: the root mean square of the student's signal (interpolated at the
// target's samples) minus the target's, over the target's root mean square, in per cent.
double SignalDifference(const DataSeries& current, const DataSeries& target);

// The match of the student's results with the target's as the target asks for it.
TargetMatch MatchTarget(const WorkResults& current, const WorkResults& target,
                        const StepTarget& asked);

// A small seeded generator (splitmix64): the same seed gives the same targets on every machine.
class TargetDice {
 public:
  explicit TargetDice(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // 0 … n-1; 0 for n <= 0.
  int Below(int n);

 private:
  uint64_t state_;
};

// A random reachable target for the work: one of its assignment's targets as the kind, each of
// its fields drawn anew on the field's own grid (its step) within the field's limits. Nothing
// for a work whose assignment has no target.
std::optional<StepTarget> RandomTarget(const WorkRow& row, TargetDice& dice);
