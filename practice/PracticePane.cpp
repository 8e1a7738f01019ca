#include "practice/PracticePane.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/TranslatedText.h"
#include "panel/ParameterPanel.h"
#include "panel/RadioGroup.h"
#include "plot/PainterCanvas.h"
#include "practice/DerivedGraphView.h"
#include "state/LabState.h"
#include "state/NumericEntry.h"
#include "works/Registry.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PracticePane", text); }

constexpr int kDerivedHeight = 240;

// The text of a selector's item as the panel shows it.
QString ItemText(const ParameterPanel& panel, std::string_view name, int item) {
  QWidget* control = panel.Control(name);
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->itemText(item);
  if (const auto* group = qobject_cast<const RadioGroup*>(control))
    if (const QRadioButton* b = group->Button(item)) return b->text().remove(QLatin1Char('&'));
  return QString::number(item);
}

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

void PracticePane::FollowWork(int work) {
  const WorkRow* row = FindWork(work);
  if (!row || !row->assignment) work = 0;
  if (work != work_) ShowWork(work);
}

void PracticePane::ShowWork(int work) {
  const WorkRow* row = FindWork(work);
  work_ = row && row->assignment ? work : 0;
  {
    const QSignalBlocker quiet(Steps);
    Steps->clear();
    if (const WorkRow* open = Row())
      for (size_t i = 0; i < open->assignment().steps.size(); ++i) Steps->addItem(QString());
    Steps->setCurrentRow(-1);
  }
  RecordButton->setEnabled(false);
  Note->clear();
  RefreshTexts();
  DrawDerived();
}

int PracticePane::ChosenStep() const { return work_ ? Steps->currentRow() : -1; }

void PracticePane::ChooseStep(int index) {
  const WorkRow* row = Row();
  if (!row || index < 0 || size_t(index) >= row->assignment().steps.size()) return;
  if (Steps->currentRow() != index) {
    const QSignalBlocker quiet(Steps);
    Steps->setCurrentRow(index);
  }
  const AssignmentStep& step = row->assignment().steps[size_t(index)];
  QStringList notes;
  const QString problem = host_->Apply(work_, step.settings, notes);
  RecordButton->setEnabled(true);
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

void PracticePane::RecordStep() {
  const WorkRow* row = Row();
  const int index = ChosenStep();
  const WorkData* model = host_->Model();
  if (!row || index < 0 || !model) return;
  const AssignmentStep& step = row->assignment().steps[size_t(index)];
  QImage graph;
  if (step.record & kRecordGraph) graph = host_->GraphPicture();
  journal_.Record(work_, MakeRecordedStep(index, step, *model, labState, std::move(graph)));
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
  ParameterPanel& panel = host_->Panel();
  const WorkRow* row = Row();
  // What a field edits can follow a selector chosen before it.
  LabState chosen = labState;
  QStringList parts;
  for (const StepSetting& s : settings) {
    const WorkSelector* selector = row ? FindSelector(*row, s.name) : nullptr;
    if (selector) {
      const int item = s.text.toInt();
      if (selector->choose) selector->choose(chosen, item);
      parts << QStringLiteral("%1: %2").arg(panel.SelectorCaption(s.name),
                                            ItemText(panel, s.name, item));
      continue;
    }
    const NumericField* field = FindNumericField(s.name);
    if (!field) continue;
    QString name = FieldLabelText(*field), unit;
    if (const std::optional<FieldSlot> slot = TargetOf(*field, chosen))
      if (const ParameterMeaning* meaning = MeaningOf(*slot)) {
        name = QCoreApplication::translate("NumericField", meaning->name);
        unit = QCoreApplication::translate("NumericField", meaning->unit);
      }
    QString value = s.text;
    value.replace(QLatin1Char('.'), QLocale().decimalPoint());
    parts << (unit.isEmpty() ? QStringLiteral("%1 = %2").arg(name, value)
                             : QStringLiteral("%1 = %2 %3").arg(name, value, unit));
  }
  return parts.join(QStringLiteral("; "));
}

QString PracticePane::Brief(const std::string& name, const QString& text) const {
  const WorkRow* row = Row();
  if (row && FindSelector(*row, name)) return ItemText(host_->Panel(), name, text.toInt());
  const NumericField* field = FindNumericField(name);
  QString value = text;
  value.replace(QLatin1Char('.'), QLocale().decimalPoint());
  return field ? QStringLiteral("%1 = %2").arg(FieldLabelText(*field), value) : value;
}

QString PracticePane::StepText(int index) const {
  const AssignmentStep& step = Row()->assignment().steps[size_t(index)];
  const bool recorded = journal_.Find(work_, index) != nullptr;
  QString text = QStringLiteral("%1%2. %3")
                     .arg(recorded ? QStringLiteral("✓ ") : QString())
                     .arg(index + 1)
                     .arg(StepTitle(step));
  const QString settings = Describe(step.settings);
  if (!settings.isEmpty()) text += QLatin1Char('\n') + settings;
  return text;
}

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
  return DerivedPoints(row->assignment().derived, journal_.StepsOf(work_));
}

void PracticePane::DrawDerived() {
  const WorkRow* row = Row();
  const DerivedGraph* graph = row ? &row->assignment().derived : nullptr;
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
    RefreshTexts();
    DrawDerived();
  }
}

int PracticePane::DerivedWidth() const { return std::max(120, contentsRect().width() - 8); }

void PracticePane::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (Derived && !Derived->isHidden() && derived_.width() != DerivedWidth()) DrawDerived();
}
