/*
 * Holds one target at a time and measures how far the drawn model is from it. ChooseStep or Train
 * puts a target in place after Drop has cleared the previous one; the next AfterRedraw computes
 * its model, draws its ghost, takes the match and ends in RefreshTexts, which writes the labels.
 * ChooseStep leaves the redraw to its caller, while Train asks for one itself. With a target set,
 * a step_ of -1 means training, which feeds the solved count; step targets feed the set of reached
 * steps.
 */
#include "practice/PracticeTargets.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>

#include "core/TranslatedText.h"
#include "works/Registry.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PracticeTargets", text); }

// One decimal in the locale's notation: 12.34 becomes 12.3 or 12,3, and 1500 becomes "> 999".
QString Percent(double value) {
  if (value > 999.9) return QStringLiteral("> 999");
  return QLocale().toString(value, 'f', 1);
}

}  // namespace

PracticeTargets::PracticeTargets(QWidget* pane, QBoxLayout* column, std::function<void()> redraw,
                                 std::function<void()> reachedChanged)
    : redraw_(std::move(redraw)),
      reachedChanged_(std::move(reachedChanged)),
      dice_(QRandomGenerator::global()->generate64()) {
  Match = new QLabel(pane);
  Match->setWordWrap(true);
  Match->hide();
  column->addWidget(Match);
  auto* row = new QHBoxLayout;
  TrainButton = new QPushButton(pane);
  SetTranslated(TrainButton, "text", "PracticeTargets",
                QT_TRANSLATE_NOOP("PracticeTargets", "Тренировка"));
  SetTranslated(TrainButton, "toolTip", "PracticeTargets",
                QT_TRANSLATE_NOOP("PracticeTargets",
                                  "Случайная цель: найдите вид сигнала и параметры, при которых "
                                  "ваши линии совпадут с призрачными"));
  TrainButton->setEnabled(false);
  QObject::connect(TrainButton, &QPushButton::clicked, pane, [this] { Train(); });
  row->addWidget(TrainButton);
  SolvedCount = new QLabel(pane);
  SolvedCount->hide();
  row->addWidget(SolvedCount);
  row->addStretch(1);
  column->addLayout(row);
}

// Clears what belongs to one target; the reached steps, the solved count and trained_ outlive it.
// Emptying cellsOfModel_ makes the next AfterRedraw compute a model: left set, equal cells would
// skip the computation and the new target would have none.
void PracticeTargets::Drop() {
  target_.reset();
  model_.reset();
  results_ = WorkResults{};
  cellsOfModel_.reset();
  problem_.clear();
  match_.reset();
  ghost_ = GhostPixels{};
  solvedThis_ = false;
  work_ = 0;
  step_ = -1;
  RefreshTexts();
}

void PracticeTargets::ShowWork(int work) {
  listed_ = work;
  Drop();
  const WorkRow* row = FindWork(work);
  bool offered = false;
  if (row && row->assignment)
    for (const AssignmentStep& step : row->assignment().steps) offered |= step.target.has_value();
  TrainButton->setEnabled(offered);
}

// Keeps its own copy of the target, so the pointer need not outlive the call.
void PracticeTargets::ChooseStep(int work, int step, const StepTarget* target) {
  Drop();
  if (!target) return;
  target_ = *target;
  work_ = work;
  step_ = step;
}

bool PracticeTargets::Train() {
  const WorkRow* row = FindWork(listed_);
  // Drawn before Drop, so that a failed draw leaves the current target in place.
  std::optional<StepTarget> random = row ? RandomTarget(*row, dice_) : std::nullopt;
  if (!random) return false;
  Drop();
  target_ = std::move(random);
  work_ = listed_;
  step_ = -1;
  trained_ = true;
  RefreshTexts();
  // Comes last because AfterRedraw, which is to follow the redraw, ignores a picture unless the
  // target and work_ are already set.
  if (redraw_) redraw_();
  return true;
}

void PracticeTargets::AfterRedraw(Canvas& canvas, const FrameLog& frames, const CellLayout& cells,
                                  const LabData& drawn, bool showGhost) {
  // Cleared ahead of the early returns, so Ghost() does not report marks from an earlier picture.
  ghost_ = GhostPixels{};
  if (!target_ || drawn.work != work_ || !drawn.model) return;
  const WorkRow* row = FindWork(work_);
  if (!row) return;
  const bool sameCells = cellsOfModel_ && cellsOfModel_->cellWidth == cells.cellWidth &&
                         cellsOfModel_->cellHeight == cells.cellHeight &&
                         cellsOfModel_->gridCols == cells.gridCols &&
                         cellsOfModel_->gridRows == cells.gridRows;
  if (!sameCells) {
    // Measured in the size the frames' texts are drawn in, as the student's model was.
    const int fontSize = canvas.FontSize();
    canvas.SetFontSize(kDefaultFontSize);
    problem_.clear();
    model_ = ComputeTarget(*row, *target_, cells, TextWidthOn(canvas), &problem_);
    canvas.SetFontSize(fontSize);
    results_ = model_ ? model_->Results() : WorkResults{};
    // Remembered even when no model came out, so redraws in the same cells keep the message in
    // problem_ without computing again.
    cellsOfModel_ = cells;
  }
  if (!model_) {
    match_.reset();
    RefreshTexts();
    return;
  }
  if (showGhost) {
    // The series pointer leads into results_, which stays unchanged while the ghost is drawn. It
    // remains null when the target names no signal or no series has that name.
    const QString signalName = QString::fromStdString(target_->signal);
    const DataSeries* signal = nullptr;
    if (!target_->signal.empty())
      for (const WorkResults::Series& s : results_.series)
        if (s.name == signalName) signal = &s.data;
    ghost_ = DrawTargetGhost(canvas, frames, cells, LabData{work_, model_}, signal);
  }
  match_ = MatchTarget(drawn.model->Results(), results_, *target_);
  if (match_->reached) {
    // The insertion succeeds once per step until ForgetReached, so later redraws within tolerance
    // do not call back again.
    if (step_ >= 0 && reached_.insert({work_, step_}).second && reachedChanged_) reachedChanged_();
    // One training target counts once, even if the student leaves the tolerance and returns.
    if (step_ < 0 && !solvedThis_) {
      solvedThis_ = true;
      ++solved_;
    }
  }
  RefreshTexts();
}

void PracticeTargets::RefreshTexts() {
  if (trained_) {
    SolvedCount->setText(Tr(QT_TRANSLATE_NOOP("PracticeTargets", "Решено: %1")).arg(solved_));
    SolvedCount->show();
  }
  if (!target_) {
    Match->clear();
    Match->hide();
    return;
  }
  QString text;
  if (Training())
    text = Tr(QT_TRANSLATE_NOOP("PracticeTargets",
                                "Тренировочная цель: подберите вид сигнала и параметры.")) +
           QLatin1Char('\n');
  if (!problem_.isEmpty()) {
    text += Tr(QT_TRANSLATE_NOOP("PracticeTargets", "Цель не построена: %1")).arg(problem_);
  } else if (!match_) {
    text += Tr(QT_TRANSLATE_NOOP("PracticeTargets", "Цель показана призрачными линиями."));
  } else {
    text += Tr(QT_TRANSLATE_NOOP("PracticeTargets", "Расхождение с целью: %1 %"))
                .arg(Percent(match_->percent));
    // An unfinished spectrum is reported ahead of success. A complete but unreached match of 12.34
    // with tolerance 5 ends in "12,3 % (допуск 5,0 %)" where the locale writes a comma.
    if (!match_->complete)
      text += Tr(QT_TRANSLATE_NOOP("PracticeTargets",
                                   " — спектр построен не до конца, пройдите шаги дальше"));
    else if (match_->reached)
      text += Tr(QT_TRANSLATE_NOOP("PracticeTargets", " — выполнено"));
    else
      text += Tr(QT_TRANSLATE_NOOP("PracticeTargets", " (допуск %1 %)"))
                  .arg(Percent(target_->tolerance));
  }
  Match->setText(text);
  Match->show();
}
