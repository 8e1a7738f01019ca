/*
 * Checks the journal options for conflicts, compares a journal file with its recomputation, and
 * builds the model journal of a variant. Checking is split in two: one function reads and judges,
 * returning an exit code and lines, and another prints them. Building takes the steps from the
 * practice code, and when a protocol is wanted it also drives the window through the graph steps
 * to draw their pictures.
 */
#include "cli/JournalCommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "cli/CommandLine.h"
#include "core/ErrorDisplay.h"
#include "export/LabExport.h"
#include "practice/JournalCheck.h"
#include "practice/JournalFile.h"
#include "practice/JournalProtocol.h"
#include "state/LabState.h"
#include "works/Registry.h"
#include "works/Variant.h"

namespace {

// The context has to match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and returns the source text.
QString Tr(const char* text) { return QCoreApplication::translate("CommandLine", text); }

}  // namespace

// Returns the first conflict found, and the order matters: a solution without a work is turned
// away before *o.work is read below.
QString CheckJournalOptions(const CommandLine& o) {
  if (!o.check.isEmpty() &&
      (o.work || !o.exports.isEmpty() || !o.protocol.isEmpty() || !o.solution.isEmpty() ||
       !o.sets.empty() || o.step || o.variant || o.variants))
    return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                "Параметр --check действует один (с ним можно --key и --lang)."));
  if (!o.key.isEmpty() && o.check.isEmpty())
    return Tr(
        QT_TRANSLATE_NOOP("CommandLine", "Параметр --key действует только вместе с --check."));
  if (!o.work && !o.solution.isEmpty())
    return Tr(
        QT_TRANSLATE_NOOP("CommandLine", "Параметр --solution действует только вместе с --work."));
  if (!o.solution.isEmpty()) {
    const WorkRow* row = FindWork(*o.work);
    if (!row || !row->assignment)
      return Tr(QT_TRANSLATE_NOOP("CommandLine", "--solution: у работы %1 нет задания по шагам."))
          .arg(*o.work);
    if (QFileInfo(o.solution).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) != 0)
      return Tr(QT_TRANSLATE_NOOP("CommandLine",
                                  "--solution %1: журнал записывается в файл .json."))
          .arg(o.solution);
    const QString reason = UnwritableReason(o.solution);
    if (!reason.isEmpty()) return QStringLiteral("--solution: ") + reason;
  }
  return {};
}

// Both files are read in one try block, so a LabError from either gives kJournalUnreadable with
// its text as the only line. Without a key file the check gets a null key. The exit code starts as
// kJournalAgrees and changes only on failure or disagreement.
CheckOutcome CheckJournalFile(const QString& journalFile, const QString& keyFile,
                              const QFont& font) {
  CheckOutcome outcome;
  SavedJournal journal;
  std::optional<AnswerKeyRead> key;
  try {
    journal = ReadJournalFile(journalFile);
    if (!keyFile.isEmpty()) key = ReadAnswerKeyFile(keyFile);
  } catch (const LabError& e) {
    outcome.exitCode = kJournalUnreadable;
    outcome.lines << e.Text();
    return outcome;
  }
  const JournalVerdict verdict = CheckJournal(journal, font, key ? &*key : nullptr);
  if (verdict.problems.isEmpty()) {
    outcome.lines << JournalAgreesText(verdict);
    return outcome;
  }
  outcome.exitCode = kJournalDisagrees;
  outcome.lines << Tr(QT_TRANSLATE_NOOP(
                          "CommandLine",
                          "Журнал не сходится: работа %1, вариант %2, шагов %3, расхождений %4:"))
                       .arg(verdict.work)
                       .arg(verdict.variant)
                       .arg(verdict.steps)
                       .arg(verdict.problems.size());
  outcome.lines << verdict.problems;
  return outcome;
}

int RunJournalCheck(const CommandLine& o, const QFont& font) {
  const CheckOutcome outcome = CheckJournalFile(o.check, o.key, font);
  if (outcome.exitCode == kJournalUnreadable) {
    PrintCommandLineError(outcome.lines.value(0));
    return outcome.exitCode;
  }
  // Escaping keeps each entry on one output line even if its text holds a line break.
  for (const QString& line : outcome.lines)
    std::printf("%s\n", EscapeControls(line).toUtf8().constData());
  std::fflush(stdout);
  return outcome.exitCode;
}

// Needs o.work to name a registered work, as CheckJournalOptions confirms for --solution; the row
// is dereferenced unchecked. A missing variant counts as 0 throughout.
ProtocolJournal SolutionJournal(const CommandLine& o, CommandTarget& target) {
  const WorkRow& row = *FindWork(*o.work);
  QString error;
  std::vector<RecordedStep> steps =
      SolutionSteps(row, o.variant.value_or(0), o.size, target.DrawingFont(), &error);
  if (!error.isEmpty()) throw LabError(QStringLiteral("--solution: ") + error);
  // For the protocol, each step's picture drawn as the window draws it: its settings committed
  // as the pane commits them, then the run's own settings again for the rest of the protocol.
  if (!o.protocol.isEmpty()) {
    // Must be the same variant the steps were made for, because step.step indexes this
    // assignment's steps below.
    const Assignment assignment = AssignmentOfVariant(row, o.variant.value_or(0));
    const ExportView view{o.size.width(), o.size.height(), 1.0, target.DrawingFont()};
    // TogglePanel flips the panel, so it is called only while the panel is shown. The layout is
    // computed again after each ApplyCommandLine and before anything is drawn.
    const auto layOut = [&target, &o] {
      if (labState.panelShown) target.TogglePanel();
      ApplyClientLayout(labState, o.size.width(), o.size.height());
    };
    for (RecordedStep& step : steps) {
      const AssignmentStep& task = assignment.steps[size_t(step.step)];
      // Steps that record no graph are skipped, leaving the window's settings untouched.
      if (!(task.record & kRecordGraph)) continue;
      // A fresh CommandLine carries just the work and this step's settings, so the run's own --set
      // values are not applied on top of them.
      CommandLine one;
      one.work = o.work;
      // A step with a target is drawn with the target's settings, otherwise with its own.
      for (const StepSetting& s : task.target ? task.target->settings : task.settings)
        one.sets.emplace_back(QString::fromStdString(s.name), s.text);
      const QString problem = ApplyCommandLine(target, one, nullptr);
      if (!problem.isEmpty()) throw LabError(QStringLiteral("--solution: ") + problem);
      layOut();
      step.graph = RenderPicture(view);
    }
    // Warnings about the run's own values are collected here instead of being printed.
    QStringList notes;
    const QString problem = ApplyCommandLine(target, o, &notes);
    if (!problem.isEmpty()) throw LabError(problem);
    layOut();
  }
  Journal journal;
  journal.SetVariant(row.number, o.variant.value_or(0));
  // The steps are moved out, so their graphs have to be filled in before this loop.
  for (RecordedStep& step : steps) journal.Record(row.number, std::move(step));
  return ProtocolJournalOf(journal, row.number, target.SignalPanel(), target.DrawingFont());
}
