/*
 * Rebuilds a practice session from a journal file. The file is read and checked first, then the
 * open work is left and each recorded step is replayed through ApplyCommandLine, so that the
 * window's own state yields the graphs, units and captions the file lacks. The completed steps are
 * then moved into the practice pane. Problems on the way are thrown as LabError up to the guarded
 * menu handler.
 */
#include "app/OpenJournal.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

#include "app/DialogFolders.h"
#include "app/ExportCommands.h"
#include "app/MainWindow.h"
#include "app/PracticeWiring.h"
#include "cli/CommandLine.h"
#include "core/ErrorDisplay.h"
#include "core/TranslatedText.h"
#include "core/UiServices.h"
#include "explore/Readout.h"
#include "export/LabExport.h"
#include "practice/JournalFile.h"
#include "practice/PracticePane.h"
#include "state/LabState.h"
#include "works/Registry.h"
#include "works/Variant.h"

namespace {

// The folder is looked up and remembered under the same key, apart from the folder of the dialog
// that opens a single record.
const char* const kJournalDialog = "journal";

// The units and captions of the values and tables, which the file does not hold, from the model
// of the step's state.
void TakeQuantities(RecordedStep& step, const WorkData* model) {
  // Without a model the step keeps its values and tables as they were read.
  if (!model) return;
  const WorkResults results = model->Results();
  // Matching goes by name, not by position, so the two lists may differ in order or length; an
  // entry without a namesake is left unchanged.
  for (WorkResults::Number& v : step.values)
    for (const WorkResults::Number& m : results.values)
      if (m.name == v.name) v.quantity = m.quantity;
  for (WorkResults::Table& t : step.tables)
    for (const WorkResults::Table& m : results.tables)
      if (m.name == t.name) {
        t.quantities = m.quantities;
        t.shownWhenNonzero = m.shownWhenNonzero;
      }
}

}  // namespace

void AddOpenJournalItem(TfrmMain& window, QMenu& file) {
  auto* item = new QAction(&file);
  item->setObjectName(QStringLiteral("mm_OpenJournal"));
  SetTranslated(item, "text", "TfrmMain", QT_TRANSLATE_NOOP("TfrmMain", "Открыть журнал…"));
  QAction* before = nullptr;
  const QList<QAction*> items = file.actions();
  // The loop stops one short of the end so that i + 1 stays valid. If mm_Open is the last item,
  // before stays null and insertAction appends.
  for (qsizetype i = 0; i + 1 < items.size(); ++i)
    if (items[i] == window.mm_Open) before = items[i + 1];
  file.insertAction(before, item);
  QObject::connect(item, &QAction::triggered, &window,
                   [&window] { RunGuarded([&window] { OpenJournalFromWindow(window); }); });
}

void OpenJournalFromWindow(TfrmMain& window) {
  const std::optional<QString> chosen = Ui().AskOpenFileName(
      &window, prefs::LastFolder(QLatin1String(kJournalDialog)), QStringLiteral("JSON (*.json)"));
  // A cancelled dialog returns before the remembered folder is touched.
  if (!chosen || chosen->isEmpty()) return;
  RememberFolderOf(QLatin1String(kJournalDialog), *chosen);
  LoadJournalIntoWindow(window, *chosen);
}

void LoadJournalIntoWindow(TfrmMain& window, const QString& fileName) {
  SavedJournal saved = ReadJournalFile(fileName);  // everything checked before any change
  const WorkRow& row = *FindWork(saved.work);
  const Assignment assignment = AssignmentOfVariant(row, saved.variant);
  const WorkShape shape = *ShapeOfWork(saved.work);
  // Taken before the work is left, because leaving and replaying may change it; it is compared
  // again after the last step.
  const bool panelShown = labState.panelShown != 0;
  if (window.tBtn_Back->isEnabled()) window.LeaveLab();
  QStringList notes;
  // Steps are completed in place, by reference, since the same vector is handed to the pane at the
  // end.
  for (RecordedStep& step : saved.steps) {
    CommandLine options;
    options.work = saved.work;
    for (const StepSetting& s : SettingsOfRecord(step, shape))
      options.sets.emplace_back(QString::fromStdString(s.name), s.text);
    if (row.step.control != WorkStep::Control::None) options.step = step.workStep;
    QStringList stepNotes;
    const QString problem = ApplyCommandLine(window, options, &stepNotes);
    if (!problem.isEmpty()) throw LabError(problem);
    // Steps count from 0 in the file and from 1 for the reader: a note of step 0 begins with "1:".
    for (const QString& note : stepNotes)
      notes << QStringLiteral("%1: %2").arg(step.step + 1).arg(note);
    // The picture has to be taken inside the loop, before the next step replaces the state it
    // shows.
    if (assignment.steps[size_t(step.step)].record & kRecordGraph)
      step.graph = RenderPicture(
          {window.width(), window.height(), window.devicePixelRatioF(), window.font()});
    TakeQuantities(step, window.Readout().Data().model.get());
  }
  if (panelShown != (labState.panelShown != 0)) window.TogglePanel();
  if (window.Practice) {
    FollowWorkInPractice(window);
    // The call toggles, so it is made only for a hidden pane; a visible one would be closed.
    if (window.Practice->isHidden()) TogglePracticePane(window);
    window.Practice->RestoreJournal(saved.work, saved.variant, std::move(saved.steps));
  }
  if (!notes.isEmpty()) Ui().ShowMessage(&window, notes.join(QLatin1Char('\n')));
}
