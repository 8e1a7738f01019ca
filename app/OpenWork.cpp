/*
 * Loads one saved record as if its settings had come from the command line: the checked file
 * becomes a CommandLine, and ApplyCommandLine commits it. Redraws are held meanwhile, so the
 * intermediate states are not drawn one by one.
 */
#include "app/OpenWork.h"

#include <QFileInfo>
#include <QToolButton>

#include "app/DialogFolders.h"
#include "app/MainWindow.h"
#include "cli/CommandLine.h"
#include "core/ErrorDisplay.h"
#include "core/UiServices.h"
#include "export/RecordReader.h"
#include "state/LabState.h"

namespace {

const char* const kOpenDialog = "open";

}  // namespace

void OpenFromWindow(TfrmMain& window) {
  const std::optional<QString> chosen = Ui().AskOpenFileName(
      &window, prefs::LastFolder(QLatin1String(kOpenDialog)), QStringLiteral("JSON (*.json)"));
  if (!chosen || chosen->isEmpty()) return;
  RememberFolderOf(QLatin1String(kOpenDialog), *chosen);
  LoadIntoWindow(window, *chosen);
}

void LoadIntoWindow(TfrmMain& window, const QString& fileName) {
  const SavedWork saved = ReadSavedWorkFile(fileName);  // everything checked before any change
  CommandLine options;
  options.work = saved.work;
  options.load = QFileInfo(fileName).fileName();
  options.loaded = saved.sets;

  QStringList notes;
  QString problem;
  // Holds nest, so this one needs its matching release below.
  window.HoldRedraws(true);
  {
    const bool panelShown = labState.panelShown != 0;
    if (window.tBtn_Back->isEnabled()) window.LeaveLab();
    problem = ApplyCommandLine(window, options, &notes);
    if (panelShown != (labState.panelShown != 0)) window.TogglePanel();
  }
  window.HoldRedraws(false);
  // A returned problem is thrown only after the release, so that the window can draw again.
  if (!problem.isEmpty()) throw LabError(problem);
  if (!notes.isEmpty()) Ui().ShowMessage(&window, notes.join(QLatin1Char('\n')));
}
