/*
 * Computes target pictures, measures how far a student's results are from them and draws random
 * targets. A target's settings become a state, and the work's model turns that state into data.
 * MatchTarget then compares named series of two results: lines by pairing them, signals by their
 * root-mean-square difference, both in per cent of the target. RandomTarget keeps the selectors of
 * one of the assignment's targets and draws new field values within their limits.
 */
#include "works/TargetMatch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "state/NumericEntry.h"
#include "works/Registry.h"
#include "works/StepState.h"

namespace {

const DataSeries* SeriesNamed(const WorkResults& results, const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  for (const WorkResults::Series& s : results.series)
    if (s.name == wanted) return &s.data;
  return nullptr;
}

// The student's signal at x, linear between its samples (ascending x), its end values beyond.
double ValueAt(const DataSeries& s, double x, size_t& from) {
  // Needs a non-empty series with as many y as x. The caller keeps from between calls and it only
  // moves forward, so successive x must ascend too.
  const size_t n = s.x.size();
  if (x <= s.x.front()) return s.y.front();
  if (x >= s.x.back()) return s.y.back();
  while (from + 1 < n && s.x[from + 1] < x) ++from;
  const double x0 = s.x[from], x1 = s.x[from + 1];
  const double y0 = s.y[from], y1 = s.y[from + 1];
  if (x1 <= x0) return y0;
  return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

}  // namespace

// A fixed starting point, so that a target does not depend on what is set in the open work.
LabState TargetBaseState() {
  LabState state{};
  SetWork5Defaults(state);
  return state;
}

std::optional<LabState> TargetState(const WorkRow& row, const StepTarget& target, QString* error) {
  std::optional<LabState> state = StateOfSettings(row, target.settings, TargetBaseState(), error);
  if (!state || target.step == 0) return state;
  // Keeps the position on the work's control: for work 1, with its range of 0 to 13, a step of 20
  // becomes 13.
  const int step = std::clamp(target.step, row.step.lowest, row.step.highest);
  switch (row.step.control) {
    case WorkStep::Control::PanelStepBar:
      state->spectrumStep = step;
      break;
    case WorkStep::Control::SynthesisBar:
      state->walshStep = step;
      break;
    case WorkStep::Control::None:
      break;
  }
  return state;
}

std::unique_ptr<WorkData> ComputeTarget(const WorkRow& row, const StepTarget& target,
                                        const CellLayout& cells, const TextWidth& textWidth,
                                        QString* error) {
  std::optional<LabState> state = TargetState(row, target, error);
  if (!state) return nullptr;
  // The cells go into the state as well as into the call, so the model finds the same layout in
  // both.
  ApplyCellLayout(*state, cells);
  return row.compute(*state, cells, textWidth);
}

// Sums the height differences of paired lines and the full heights of unpaired ones, relative to
// the target's total height. Target heights 4, 2, 2 at x = 1, 2, 3 against 4 and 1 at x = 1 and 2
// differ by 0 + 1 + 2 = 3 out of 8, which is 37.5 per cent.
double LinesDifference(const DataSeries& current, const DataSeries& target) {
  const size_t n = target.x.size();
  if (n == 0) return 0;
  double xMin = target.x[0], xMax = target.x[0];
  for (const float x : target.x) {
    xMin = std::min<double>(xMin, x);
    xMax = std::max<double>(xMax, x);
  }
  // Sorts a copy, because the order of target.x must go on matching target.y.
  std::vector<float> sorted = target.x;
  std::sort(sorted.begin(), sorted.end());
  double spacing = std::numeric_limits<double>::infinity();
  for (size_t i = 1; i < sorted.size(); ++i)
    if (sorted[i] > sorted[i - 1]) spacing = std::min<double>(spacing, sorted[i] - sorted[i - 1]);
  // A quarter of the closest spacing keeps the reach of neighbouring target lines from
  // overlapping, so one student line cannot suit two different positions. With a single position
  // there is no spacing, and the reach follows its size: 0.05 at x = 50.
  const double near = std::isfinite(spacing) ? spacing / 4 : 1e-3 * std::max(1.0, std::fabs(xMax));

  // Lines outside the target's range are left out, so a picture that shows a wider range is not
  // charged for them.
  std::vector<size_t> student;
  for (size_t i = 0; i < current.x.size(); ++i)
    if (current.x[i] >= xMin - near && current.x[i] <= xMax + near) student.push_back(i);
  std::vector<bool> paired(student.size(), false);
  double difference = 0, total = 0;
  for (size_t t = 0; t < n; ++t) {
    total += std::fabs(target.y[t]);
    size_t best = student.size();
    double bestDistance = near;
    for (size_t k = 0; k < student.size(); ++k) {
      const double d = std::fabs(double(current.x[student[k]]) - target.x[t]);
      // A line already paired is passed over, so two target lines at the same x need two student
      // lines.
      if (!paired[k] && d <= bestDistance) {
        best = k;
        bestDistance = d;
      }
    }
    if (best < student.size()) {
      paired[best] = true;
      difference += std::fabs(double(current.y[student[best]]) - target.y[t]);
    } else {
      difference += std::fabs(target.y[t]);
    }
  }
  // Extra lines within the range count in full, which can take the result above 100.
  for (size_t k = 0; k < student.size(); ++k)
    if (!paired[k]) difference += std::fabs(current.y[student[k]]);
  // A target of zero height gives nothing to divide by: an equal picture counts as 0 and any other
  // as 100.
  if (total == 0) return difference == 0 ? 0 : 100;
  return 100 * difference / total;
}

// Compares at the target's x values, so the two series may be sampled differently. Target values 3
// and 4 against 3 and 3 give sqrt(1 / 25), or 20 per cent.
double SignalDifference(const DataSeries& current, const DataSeries& target) {
  if (target.x.empty()) return 0;
  if (current.x.empty()) return 100;
  double squares = 0, differences = 0;
  size_t from = 0;
  for (size_t i = 0; i < target.x.size(); ++i) {
    const double d = ValueAt(current, target.x[i], from) - target.y[i];
    differences += d * d;
    squares += double(target.y[i]) * target.y[i];
  }
  if (squares == 0) return differences == 0 ? 0 : 100;
  return 100 * std::sqrt(differences / squares);
}

TargetMatch MatchTarget(const WorkResults& current, const WorkResults& target,
                        const StepTarget& asked) {
  TargetMatch match;
  const DataSeries* mine = SeriesNamed(current, asked.lines);
  const DataSeries* goal = SeriesNamed(target, asked.lines);
  if (!mine || !goal) {
    match.complete = mine != nullptr;
    return match;
  }
  // A picture with fewer lines than the target is incomplete and cannot reach it, however small
  // the difference; this matters where the lines are built up step by step.
  match.complete = mine->x.size() >= goal->x.size();
  match.percent = LinesDifference(*mine, *goal);
  if (!asked.signal.empty()) {
    const DataSeries* mySignal = SeriesNamed(current, asked.signal);
    const DataSeries* goalSignal = SeriesNamed(target, asked.signal);
    // The worse of the two differences decides, and a signal absent on either side counts as 100.
    match.percent = std::max(
        match.percent, mySignal && goalSignal ? SignalDifference(*mySignal, *goalSignal) : 100.0);
  }
  match.reached = match.complete && match.percent <= asked.tolerance;
  return match;
}

// The state advances by a constant and the result is a mixed copy of it, so equal starting states
// give equal sequences. Unsigned overflow simply wraps.
uint64_t TargetDice::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Gives 0 to n - 1; the test also keeps the remainder from dividing by zero.
int TargetDice::Below(int n) { return n <= 0 ? 0 : int(Next() % uint64_t(n)); }

std::optional<StepTarget> RandomTarget(const WorkRow& row, TargetDice& dice) {
  if (!row.assignment) return std::nullopt;
  std::vector<const StepTarget*> kinds;
  for (const AssignmentStep& step : row.assignment().steps)
    if (step.target) kinds.push_back(&*step.target);
  if (kinds.empty()) return std::nullopt;
  // A copy, so the draw does not alter the assignment's own target.
  StepTarget target = *kinds[size_t(dice.Below(int(kinds.size())))];
  // What each field edits can follow the selectors, so its limits are read from the state the
  // kind's settings give.
  const std::optional<LabState> kind = TargetState(row, target);
  if (!kind) return std::nullopt;
  for (StepSetting& s : target.settings) {
    // Selectors keep their items, because the limits read below hold for exactly this choice.
    if (FindSelector(row, s.name)) continue;
    const NumericField* field = FindNumericField(s.name);
    const std::optional<FieldSlot> slot = field ? TargetOf(*field, *kind) : std::nullopt;
    if (!slot || slot->step <= 0) continue;
    // Counts in whole steps: limits 0.5 and 2 with step 0.5 give n from 1 to 4. The small margin
    // absorbs rounding, as 0.3 / 0.1 comes out just under 3 and would otherwise lose the last
    // value.
    const auto first = static_cast<long long>(std::ceil(slot->lower / slot->step - 1e-9));
    const auto last = static_cast<long long>(std::floor(slot->upper / slot->step + 1e-9));
    if (last < first) continue;
    const long long n = first + static_cast<long long>(dice.Next() % uint64_t(last - first + 1));
    // Six significant digits hide the rounding of the product: 3 * 0.1 is written 0.3.
    s.text = QString::number(double(n) * slot->step, 'g', 6);
  }
  return target;
}
