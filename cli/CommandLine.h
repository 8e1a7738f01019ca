#pragma once
// The command line: signallab [--work N] [--set NAME=VALUE]… [--step K] [--size WxH]
// [--export FILE]…. With --export it draws and writes the files without showing a window;
// otherwise the arguments set up the window the program then shows. Bad input gets one line on
// standard error and exit code 2, before anything is written.

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class ParameterPanel;

// What the command line drives: the main window's own handlers, so that every value goes the
// way a person's input would.
class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  // Enters the work (1 … 5) as its menu item would.
  virtual void EnterWork(int work) = 0;
  virtual ParameterPanel& SignalPanel() = 0;
  // Moves the synthesis scroll bar of work 1.
  virtual void SetSynthesisStep(int step) = 0;
  // Shows or hides the parameter panel as its button would.
  virtual void TogglePanel() = 0;
  // The font the window draws its graphs with.
  virtual QFont DrawingFont() const = 0;
};

constexpr int kBadInputExitCode = 2;

struct CommandLine {
  std::optional<int> work;
  std::vector<std::pair<QString, QString>> sets;  // in the order given
  std::optional<int> step;
  QSize size{1920, 1080};
  QStringList exports;
};

struct ParsedCommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  CommandLine options;
  QString text;  // the help or version text, or the error line
};

// Parses the arguments (the first is the program's name) and checks everything that needs no
// window: the work, the names the work has, the step's range, the size, the targets' folders.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// Whether the arguments ask for files, help, the version or are wrong: all of which run without
// any window, so the caller picks the offscreen platform before the application starts unless
// one is chosen.
bool WantsHeadless(const QStringList& arguments);

// Enters the work as its menu item would, commits each --set through the field's own commit or
// the selector's own change handler, and sets the step. Returns the error line, or empty.
QString ApplyCommandLine(CommandTarget& target, const CommandLine& options);

// The headless run: the target (a hidden main window) set up by the options, laid out at the
// size with the panel hidden, then every file written. Returns the exit code; errors go to
// standard error.
int RunExports(const CommandLine& options, CommandTarget& target);
