// Program entry: the application, the main window (whose construction shows the splash), the
// hidden task windows, then the event loop. Arguments set the window up, or with --export write
// files without any window.

#include <QApplication>
#include <QScreen>
#include <cstdio>

#include "app/LabApplication.h"
#include "app/Language.h"
#include "app/MainWindow.h"
#include "app/PracticeWiring.h"
#include "app/TaskWindows.h"
#include "app/WindowFont.h"
#include "cli/CommandLine.h"
#include "cli/DisplayCheck.h"
#include "cli/JournalCommands.h"
#include "core/ErrorDisplay.h"
#include "core/Preferences.h"
#include "core/UiServices.h"

int main(int argc, char* argv[]) {
  // What Qt would read wrongly or abort on is refused before it starts.
  if (!CheckRawArguments(argc, argv).isEmpty()) {
    // Said in the run's language: a core application reads no platform and can hold the
    // catalogues.
    QCoreApplication core(argc, argv);
    SwitchLanguage(StartLanguage(core.arguments()), false);
    PrintCommandLineError(CheckRawArguments(argc, argv));
    return kBadInputExitCode;
  }
  QStringList rawArguments;
  for (int i = 0; i < argc; ++i) rawArguments << QString::fromLocal8Bit(argv[i]);
  // Files are written without a window, also where there is no display at all.
  const bool headless = WantsHeadless(rawArguments);
  if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!headless && DisplayMissing(argc, argv)) {
    QCoreApplication core(argc, argv);
    SwitchLanguage(StartLanguage(core.arguments()), false);
    PrintCommandLineError(NoDisplayText());
    return kNoDisplayExitCode;
  }
  WatchPlatformStart();
  LabApplication app(argc, argv);
  StopWatchingPlatformStart();
  // The help and the errors below already speak the run's language.
  SwitchLanguage(StartLanguage(app.arguments()), false);
  const ParsedCommandLine command = ParseCommandLine(app.arguments());
  switch (command.action) {
    case ParsedCommandLine::Action::HelpAll:
      ShowHelpWithQtOptions(app.arguments());
    case ParsedCommandLine::Action::Help:
    case ParsedCommandLine::Action::Version:
      std::printf("%s\n", qPrintable(command.text.trimmed()));
      return 0;
    case ParsedCommandLine::Action::Error:
      PrintCommandLineError(command.text);
      return kBadInputExitCode;
    case ParsedCommandLine::Action::Run:
      break;
  }
  if (!command.options.check.isEmpty()) return RunJournalCheck(command.options, WindowFont());
  if (!command.options.exports.isEmpty() || !command.options.protocol.isEmpty() ||
      command.options.variants || !command.options.solution.isEmpty()) {
    prefs::SetReadOnly(true);  // a run without a person changes nothing remembered
    TfrmMain hidden(TfrmMain::Options{.showSplash = false, .forFiles = true});
    return RunExports(command.options, hidden);
  }
  try {
    TfrmMain frmMain;
    const QString problem = ApplyCommandLine(frmMain, command.options);
    if (!problem.isEmpty()) {
      PrintCommandLineError(problem);
      return kBadInputExitCode;
    }
    if (command.options.variant) ShowPracticeVariant(frmMain, *command.options.variant);
    const std::unique_ptr<TaskWindows> windows = CreateTaskWindows();
    frmMain.SetTaskWindows(windows.get());
    ShowMaximizedOnRememberedScreen(frmMain);
    return app.exec();
  } catch (const std::exception& e) {
    ReportError(QString::fromUtf8(e.what()));
  } catch (...) {
    ReportError(QString());
  }
  return 1;
}
