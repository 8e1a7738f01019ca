#pragma once
// The targets of the pane "Ход работы": the chosen step's target or a training target drawn at
// random, its model computed once for the cells it is shown in, its ghost over the student's
// picture and its match figure after every redraw, "выполнено" within tolerance, and the count
// of training targets solved in the run.

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "plot/Canvas.h"
#include "plot/FrameLog.h"
#include "practice/TargetGhost.h"
#include "state/CellLayout.h"
#include "works/LabDisplay.h"
#include "works/TargetMatch.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

class PracticeTargets {
 public:
  // Adds the match figure, "Тренировка" and the count to the column. `redraw` redraws the window
  // once; `reachedChanged` is called when a step first reaches its target.
  PracticeTargets(QWidget* pane, QBoxLayout* column, std::function<void()> redraw,
                  std::function<void()> reachedChanged);

  // The work listed (0: none): training is offered where the work has targets; any target of
  // another work is dropped.
  void ShowWork(int work);
  // The chosen step's target (nullptr: the step has none).
  void ChooseStep(int work, int step, const StepTarget* target);
  // "Тренировка": a random target of the listed work; false where it has none.
  bool Train();
  void SetSeed(uint64_t seed) { dice_ = TargetDice(seed); }

  // After every redraw of the window: the target's model (computed again only when the cells
  // changed), its ghost over the drawn picture when `showGhost`, the match with the drawn model.
  void AfterRedraw(Canvas& canvas, const FrameLog& frames, const CellLayout& cells,
                   const LabData& drawn, bool showGhost);

  bool Active() const { return target_.has_value(); }
  // The target itself: its settings are the answer, never shown.
  const std::optional<StepTarget>& Target() const { return target_; }
  bool Training() const { return Active() && step_ < 0; }
  // The match of the last redraw; nothing without a target or before its first redraw.
  const std::optional<TargetMatch>& LastMatch() const { return match_; }
  // Whether the work's step reached its target during the run.
  bool Reached(int work, int step) const { return reached_.count({work, step}) > 0; }
  // Forgets which of the work's steps were reached: another variant has other targets.
  void ForgetReached(int work) {
    std::erase_if(reached_, [work](const auto& r) { return r.first == work; });
  }
  int Solved() const { return solved_; }
  const GhostPixels& Ghost() const { return ghost_; }
  // The texts again, in the interface's language.
  void RefreshTexts();

  QLabel* Match = nullptr;
  QPushButton* TrainButton = nullptr;
  QLabel* SolvedCount = nullptr;

 private:
  void Drop();

  std::function<void()> redraw_, reachedChanged_;
  int listed_ = 0;  // the work listed
  int work_ = 0, step_ = -1;
  std::optional<StepTarget> target_;
  std::shared_ptr<WorkData> model_;
  WorkResults results_;
  std::optional<CellLayout> cellsOfModel_;
  QString problem_;  // why the target's model could not be computed
  std::optional<TargetMatch> match_;
  GhostPixels ghost_;
  std::set<std::pair<int, int>> reached_;
  bool solvedThis_ = false;
  int solved_ = 0;
  bool trained_ = false;
  TargetDice dice_;
};
