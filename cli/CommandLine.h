#pragma once
// The command line: signallab [--lang ru|en] [--work N | --load FILE.json] [--set NAME=VALUE]…
// [--step K] [--size WxH] [--export FILE]… [--protocol FILE.pdf [--student NAME] [--group GROUP]]
// [--variant N] [--variants A-B --export-dir DIR] [--solution FILE.json]; or
// signallab --check JOURNAL.json [--key KEY.json].
// With --export or --protocol it draws and writes the files without showing a window; otherwise
// the arguments set up the window the program then shows. Bad input gets one line on standard
// error and exit code 2, before anything is written; a failure while writing gets exit
// code 1 and leaves every target as it was.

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
  // The open work's assignment as its task window words it, line by line; empty where none.
  virtual QStringList TaskText() const { return {}; }
  // While held, changes only mark the picture out of date; releasing the last hold redraws once.
  // Holds nest.
  virtual void HoldRedraws(bool hold) { (void)hold; }
};

constexpr int kBadInputExitCode = 2;
constexpr int kWriteFailedExitCode = 1;

struct CommandLine {
  std::optional<int> work;
  QString load;  // the record the work and the parameters were read from, if any
  std::vector<std::pair<QString, QString>> loaded;  // its parameters, in the order to apply
  std::vector<std::pair<QString, QString>> sets;    // in the order given
  std::optional<int> step;
  QSize size{1920, 1080};
  QStringList exports;
  QString language;            // --lang, empty when not given
  QString protocol;            // the protocol's file, empty for none
  QString student, group;      // its header fields
  std::optional<int> variant;  // the pane's variant for the work (0 … 99)
  // The teacher's handouts and answer key: the variants (from, to) and the folder they go to.
  std::optional<std::pair<int, int>> variants;
  QString exportDir;
  QString solution;    // the model journal's file, empty for none
  QString check, key;  // the journal to check and the answer key, empty for none
};

struct ParsedCommandLine {
  enum class Action { Run, Help, HelpAll, Version, Error };
  Action action = Action::Run;
  CommandLine options;
  QString text;  // the help or version text, or the error line
};

// Checks the arguments as bytes, before Qt reads them: each must be valid UTF-8 (a name Qt would
// read with replaced bytes is never written), and a platform chosen with -platform or
// --platform must be one that is installed. Returns the error line, or empty.
QString CheckRawArguments(int argc, const char* const* argv);

// The platforms installed, by the names -platform takes; empty where none can be found.
QStringList InstalledPlatforms();

// The text with every control character written as an escape (\n, \t, \x1B …), so that an
// echoed argument keeps the error on one line.
QString EscapeControls(const QString& text);

// Prints "signallab: TEXT" on standard error as one line.
void PrintCommandLineError(const QString& text);

// Parses the arguments (the first is the program's name) and checks everything that needs no
// window: the work, the record to load, the names the work has, the step's range, the size, the
// targets' folders.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// The value of --lang among the arguments ("--lang en" or "--lang=en"), as given, or empty: read
// before the arguments are parsed, so that the help and the errors are in that language.
QString LanguageArgument(const QStringList& arguments);
// --help-all, as Qt's parser does it: the help with Qt's own options on standard output, then
// the program ends with exit code 0. Needs the application object.
[[noreturn]] void ShowHelpWithQtOptions(const QStringList& arguments);

// Prints "signallab: предупреждение: TEXT" on standard error as one line.
void PrintCommandLineWarning(const QString& text);

// Whether the arguments ask for files, help, the version or are wrong: all of which run without
// any window, so the caller picks the offscreen platform before the application starts unless
// one is chosen.
bool WantsHeadless(const QStringList& arguments);

// Enters the work as its menu item would, commits each loaded parameter and then each --set
// through the field's own commit or the selector's own change handler, redraws once and sets
// the step. Returns the error line, or empty. A value used otherwise than given (kept at a
// limit, cut to the field's width) gives a warning line: into warnings when given, else
// printed.
QString ApplyCommandLine(CommandTarget& target, const CommandLine& options,
                         QStringList* warnings = nullptr);

// The headless run: the target (a hidden main window) set up by the options, laid out at the
// size with the panel hidden, then every file rendered and written, all or none. Returns the
// exit code; errors go to standard error.
int RunExports(const CommandLine& options, CommandTarget& target);
