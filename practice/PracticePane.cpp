/*
 * Runs the practice pane: a list of one work's assignment steps that the user chooses and records.
 * Picking a step sends its settings to the host, or shows a target to match by hand; recording
 * puts the current state into journal_, and the texts and the derived graph are then redrawn from
 * it. work_, assignment_ and the list belong together and are rebuilt by ShowWork, with work_ 0
 * meaning that no assignment is shown. Where code sets the variant box or the current row, a
 * QSignalBlocker keeps the signal from coming back as a choice by the user.
 */
#include "practice/PracticePane.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "core/TranslatedText.h"
#include "core/UiServices.h"
#include "panel/ParameterPanel.h"
#include "plot/PainterCanvas.h"
#include "practice/DerivedGraphView.h"
#include "practice/SettingsText.h"
#include "state/LabState.h"
#include "state/NumericEntry.h"
#include "works/Registry.h"
#include "works/Variant.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PracticePane", text); }

constexpr int kDerivedHeight = 240;

}  // namespace

PracticePane::PracticePane(QWidget* parent, std::unique_ptr<PracticeHost> host)
    : QFrame(parent), host_(std::move(host)) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  auto* heading = new QLabel(this);
  SetTranslated(heading, "text", "PracticePane", QT_TRANSLATE_NOOP("PracticePane", "Ход работы"));
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  column->addWidget(heading);

  auto* variantRow = new QHBoxLayout;
  auto* variantLabel = new QLabel(this);
  SetTranslated(variantLabel, "text", "PracticePane",
                QT_TRANSLATE_NOOP("PracticePane", "Вариант №"));
  variantRow->addWidget(variantLabel);
  VariantBox = new QSpinBox(this);
  // 0 must stay the minimum, because the spin box shows its special text at the minimum value.
  VariantBox->setRange(0, kLastVariant);
  VariantBox->setKeyboardTracking(false);  // a typed "42" is one change, not 4 and then 42
  SetTranslated(VariantBox, "specialValueText", "PracticePane",
                QT_TRANSLATE_NOOP("PracticePane", "числа задания"));
  variantLabel->setBuddy(VariantBox);
  variantRow->addWidget(VariantBox);
  variantRow->addStretch(1);
  column->addLayout(variantRow);
  connect(VariantBox, &QSpinBox::valueChanged, this, [this](int v) { ChooseVariant(v); });

  Steps = new QListWidget(this);
  Steps->setWordWrap(true);
  Steps->setTextElideMode(Qt::ElideNone);
  Steps->setResizeMode(QListView::Adjust);
  Steps->setUniformItemSizes(false);
  Steps->setSpacing(2);
  Steps->setAlternatingRowColors(true);
  column->addWidget(Steps, 1);
  connect(Steps, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) ChooseStep(row);
  });

  auto* buttons = new QHBoxLayout;
  RecordButton = new QPushButton(this);
  SetTranslated(RecordButton, "text", "PracticePane",
                QT_TRANSLATE_NOOP("PracticePane", "Записать"));
  RecordButton->setEnabled(false);
  connect(RecordButton, &QPushButton::clicked, this, [this] { RecordStep(); });
  buttons->addWidget(RecordButton);
  buttons->addStretch(1);
  column->addLayout(buttons);
  // The targets reach back to the pane through these two callbacks: one redraws through the host,
  // the other rewrites the step texts, which show whether a target is reached.
  targets_ = std::make_unique<PracticeTargets>(
      this, column, [this] { host_->Redraw(); }, [this] { RefreshTexts(); });
  connect(targets_->TrainButton, &QPushButton::clicked, this, [this] {
    // A training target stands for no step of the list.
    const QSignalBlocker quiet(Steps);
    Steps->setCurrentRow(-1);
    RecordButton->setEnabled(false);
    Note->clear();
  });

  Note = new QLabel(this);
  Note->setWordWrap(true);
  column->addWidget(Note);

  DerivedCaption = new QLabel(this);
  DerivedCaption->setWordWrap(true);
  DerivedCaption->hide();
  column->addWidget(DerivedCaption);
  Derived = new QLabel(this);
  Derived->setAlignment(Qt::AlignCenter);
  Derived->hide();
  column->addWidget(Derived);
}

PracticePane::~PracticePane() = default;

const WorkRow* PracticePane::Row() const { return FindWork(work_); }

// A work without an assignment counts as 0. When nothing changes the pane is left alone, so the
// chosen step and the note survive; ShowWork would clear both.
void PracticePane::FollowWork(int work) {
  const WorkRow* row = FindWork(work);
  if (!row || !row->assignment) work = 0;
  if (work != work_) ShowWork(work);
}

void PracticePane::ShowWork(int work) {
  const WorkRow* row = FindWork(work);
  work_ = row && row->assignment ? work : 0;
  assignment_ = work_ ? AssignmentOfVariant(*row, journal_.VariantOf(work_)) : Assignment{};
  {
    const QSignalBlocker quiet(VariantBox);
    VariantBox->setValue(journal_.VariantOf(work_));
    VariantBox->setEnabled(work_ != 0);
  }
  {
    const QSignalBlocker quiet(Steps);
    Steps->clear();
    for (size_t i = 0; i < assignment_.steps.size(); ++i) Steps->addItem(QString());
    Steps->setCurrentRow(-1);
  }
  RecordButton->setEnabled(false);
  Note->clear();
  // Targets come before RefreshTexts, because the step texts ask them what has been reached.
  targets_->ShowWork(work_);
  RefreshTexts();
  DrawDerived();
}

int PracticePane::Variant() const { return journal_.VariantOf(work_); }

// Returns true when the work has the requested variant at the end, false when there is no work,
// the number is out of range or the user declines.
bool PracticePane::ChooseVariant(int variant) {
  const int current = journal_.VariantOf(work_);
  // In these cases the box may show a number that was not accepted, so it goes back to the
  // journal's.
  if (!work_ || variant == current || variant < 0 || variant > kLastVariant) {
    const QSignalBlocker quiet(VariantBox);
    VariantBox->setValue(current);
    return work_ && variant == current;
  }
  // The question is asked only when there is something recorded to lose; with no recorded steps
  // the variant changes at once.
  if (!journal_.StepsOf(work_).empty() &&
      !Ui().AskYesNo(this,
                     Tr(QT_TRANSLATE_NOOP("PracticePane",
                                          "Записанные шаги этой работы будут удалены: другой "
                                          "вариант начинает журнал заново. Продолжить?")),
                     Tr(QT_TRANSLATE_NOOP("PracticePane", "Другой вариант")))) {
    const QSignalBlocker quiet(VariantBox);
    VariantBox->setValue(current);
    return false;
  }
  // The order matters: ShowWork reads the variant from the journal and the reached marks from the
  // targets, so both must be updated before it. The note is set last because ShowWork clears it.
  journal_.SetVariant(work_, variant);
  targets_->ForgetReached(work_);
  ShowWork(work_);
  Note->setText(variant == 0 ? Tr(QT_TRANSLATE_NOOP("PracticePane", "Числа задания."))
                             : Tr(QT_TRANSLATE_NOOP("PracticePane", "Вариант %1.")).arg(variant));
  return true;
}

int PracticePane::ChosenStep() const { return work_ ? Steps->currentRow() : -1; }

void PracticePane::ChooseStep(int index) {
  const WorkRow* row = Row();
  if (!row || index < 0 || size_t(index) >= assignment_.steps.size()) return;
  // Called from code, the row may not be selected yet; the blocker keeps the selection from
  // calling this method a second time.
  if (Steps->currentRow() != index) {
    const QSignalBlocker quiet(Steps);
    Steps->setCurrentRow(index);
  }
  const AssignmentStep& step = assignment_.steps[size_t(index)];
  targets_->ChooseStep(work_, index, step.target ? &*step.target : nullptr);
  if (step.target) {
    // The student finds the target's parameters: nothing is set, the ghost is drawn.
    RecordButton->setEnabled(true);
    Note->setText(Tr(QT_TRANSLATE_NOOP("PracticePane",
                                       "Шаг %1: подберите параметры так, чтобы ваши линии "
                                       "совпали с призрачными; затем запишите."))
                      .arg(index + 1));
    host_->Redraw();
    return;
  }
  QStringList notes;
  const QString problem = host_->Apply(work_, step.settings, notes);
  RecordButton->setEnabled(true);
  // The user sees one message, in this order of weight: a problem from the host, then its notes,
  // then a plain line about the step.
  if (!problem.isEmpty())
    Note->setText(problem);
  else if (!notes.isEmpty())
    Note->setText(notes.join(QLatin1Char('\n')));
  else if (step.settings.empty())
    Note->setText(
        Tr(QT_TRANSLATE_NOOP("PracticePane", "Шаг %1: параметры подбираются; запишите найденные."))
            .arg(index + 1));
  else
    Note->setText(
        Tr(QT_TRANSLATE_NOOP("PracticePane", "Шаг %1: параметры установлены.")).arg(index + 1));
}

// Starting a training target clears the selection, so index is -1 then and nothing is recorded.
void PracticePane::RecordStep() {
  const WorkRow* row = Row();
  const int index = ChosenStep();
  const WorkData* model = host_->Model();
  if (!row || index < 0 || !model) return;
  const AssignmentStep& step = assignment_.steps[size_t(index)];
  QImage graph;
  // The picture is taken only for steps whose record flags ask for a graph; otherwise a null image
  // is passed on.
  if (step.record & kRecordGraph) graph = host_->GraphPicture();
  RecordedStep entry = MakeRecordedStep(index, step, *model, labState, std::move(graph));
  // The match is stored only for the step's own target, not for a training one, and without a last
  // match the step is recorded with no result.
  if (step.target && targets_->Active() && !targets_->Training())
    if (const std::optional<TargetMatch>& match = targets_->LastMatch()) {
      entry.targetMatch = match->percent;
      entry.targetReached = match->reached;
    }
  journal_.Record(work_, std::move(entry));
  Note->setText(Tr(QT_TRANSLATE_NOOP("PracticePane", "Шаг %1 записан.")).arg(index + 1));
  RefreshTexts();
  DrawDerived();
}

void PracticePane::RestoreJournal(int work, int variant, std::vector<RecordedStep> steps) {
  journal_.SetVariant(work, variant);
  journal_.Clear(work);
  for (RecordedStep& step : steps) journal_.Record(work, std::move(step));
  if (work == work_) {
    RefreshTexts();
    DrawDerived();
  }
}

QString PracticePane::Describe(const std::vector<StepSetting>& settings) const {
  // What a field edits can follow a selector chosen before it.
  return DescribeSettings(host_->Panel(), Row(), settings, labState);
}

// A selector gives its item text, a field its label and value, and an unknown name the value
// alone. The value's point becomes the locale's decimal mark.
QString PracticePane::Brief(const std::string& name, const QString& text) const {
  const WorkRow* row = Row();
  if (row && FindSelector(*row, name)) return SelectorItemText(host_->Panel(), name, text.toInt());
  const NumericField* field = FindNumericField(name);
  QString value = text;
  value.replace(QLatin1Char('.'), QLocale().decimalPoint());
  return field ? QStringLiteral("%1 = %2").arg(FieldLabelText(*field), value) : value;
}

// The third step, recorded under variant 0, reads "✓ 3. " and its title, then a line with the
// settings, if there are any, and for a step with a target a line on whether it was reached.
QString PracticePane::StepText(int index) const {
  const AssignmentStep& step = assignment_.steps[size_t(index)];
  const bool recorded = journal_.Find(work_, index) != nullptr;
  const int variant = journal_.VariantOf(work_);
  const auto describe = [this](const std::vector<StepSetting>& s) { return Describe(s); };
  QString text = QStringLiteral("%1%2. %3")
                     .arg(recorded ? QStringLiteral("✓ ") : QString())
                     .arg(index + 1)
                     .arg(StepTitleOfVariant(step, variant, describe));
  // A variant's title already ends with its numbers.
  const QString settings = variant == 0 ? Describe(step.settings) : QString();
  if (!settings.isEmpty()) text += QLatin1Char('\n') + settings;
  if (step.target)
    text += QLatin1Char('\n') +
            (targets_->Reached(work_, index)
                 ? Tr(QT_TRANSLATE_NOOP("PracticePane", "Цель: выполнено"))
                 : Tr(QT_TRANSLATE_NOOP("PracticePane",
                                        "Цель: подобрать параметры по призрачным линиям")));
  return text;
}

// Relies on ShowWork having made one item for each step of assignment_, so that row i is step i.
void PracticePane::RefreshTexts() {
  if (!Row()) return;
  for (int i = 0; i < Steps->count(); ++i) {
    QListWidgetItem* item = Steps->item(i);
    item->setText(StepText(i));
    const bool recorded = journal_.Find(work_, i) != nullptr;
    QFont f = item->font();
    f.setBold(recorded);
    item->setFont(f);
    item->setData(Qt::UserRole, recorded);
  }
}

std::vector<DerivedSeries> PracticePane::DerivedLines() const {
  const WorkRow* row = Row();
  if (!row) return {};
  return DerivedPoints(assignment_.derived, journal_.StepsOf(work_));
}

void PracticePane::DrawDerived() {
  const WorkRow* row = Row();
  const DerivedGraph* graph = row ? &row->assignment().derived : nullptr;
  // A null caption marks an assignment without a derived graph; the old picture is dropped and the
  // labels are hidden.
  if (!graph || !graph->caption) {
    derived_ = QImage();
    Derived->clear();
    Derived->hide();
    DerivedCaption->hide();
    return;
  }
  const std::vector<DerivedSeries> lines = DerivedLines();
  // The legend names a line by what sets it apart from the others, as the panel labels it.
  QStringList names;
  for (const DerivedSeries& line : lines) {
    QStringList parts;
    for (size_t k = 0; k < line.key.size(); ++k) {
      const auto& [name, text] = line.key[k];
      // With lines keyed (1, 8) and (1, 12) the 1 is shared and dropped, which leaves 8 and 12 to
      // name them. A single line has nothing to be set apart from, so its whole key is shown.
      // Comparing by k relies on the keys having the same length and order.
      const bool shared = lines.size() > 1 &&
                          std::all_of(lines.begin(), lines.end(), [&](const DerivedSeries& other) {
                            return other.key[k] == line.key[k];
                          });
      if (!shared) parts << Brief(name.toStdString(), text);
    }
    names << parts.join(QStringLiteral(", "));
  }
  const int width = DerivedWidth();
  const int height = kDerivedHeight + 14 * int(lines.size());
  derived_ = QImage(width, height, QImage::Format_RGB32);
  {
    PainterCanvas canvas(derived_, width, height, font());
    DrawDerivedGraph(canvas, *graph, lines, names, QString(), width, height);
  }
  DerivedCaption->setText(QCoreApplication::translate("TaskWindow", graph->caption));
  DerivedCaption->show();
  Derived->setPixmap(QPixmap::fromImage(derived_));
  Derived->show();
}

void PracticePane::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    // These texts are put together from translated pieces, so they are built again in the new
    // language.
    RefreshTexts();
    targets_->RefreshTexts();
    DrawDerived();
  }
}

// The 8 pixels match the column's left and right margins of 4; a narrow pane still gets a picture
// 120 wide.
int PracticePane::DerivedWidth() const { return std::max(120, contentsRect().width() - 8); }

void PracticePane::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // Redrawing only on a changed width stops a loop: the new pixmap can cause another resize, which
  // then finds the width already right.
  if (Derived && !Derived->isHidden() && derived_.width() != DerivedWidth()) DrawDerived();
}
