/*
 * Judges from the arguments and the environment whether the chosen platform lacks its display, and
 * guards Qt's start by swapping the message handler. While the watch runs, a fatal message ends
 * the process and other messages queue up in a shared list. The watch must be started before it is
 * stopped, since stopping reinstalls the handler saved at the start.
 */
#include "cli/DisplayCheck.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/CommandLine.h"

namespace {

QtMessageHandler previousHandler = nullptr;
std::vector<std::pair<QtMsgType, QString>> heldMessages;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    heldMessages.emplace_back(type, text);
    return;
  }
  (void)context;
  PrintCommandLineError(NoDisplayText());
  std::fflush(stderr);
  // Ends the process before Qt's own abort on a fatal message; _Exit runs no destructors or atexit
  // handlers, hence the explicit flush.
  std::_Exit(kNoDisplayExitCode);
}

}  // namespace

QString NoDisplayText() {
  return QCoreApplication::translate(
      "CommandLine",
      "нет дисплея: используйте --export ФАЙЛ, чтобы записать файлы без окна (signallab --help).");
}

bool DisplayMissing(int argc, const char* const* argv) {
  QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  // Stops one short of argc so that argv[i + 1] is an argument; the last option wins over earlier
  // ones and the environment.
  for (int i = 1; i + 1 < argc; ++i)
    if (argv[i] == std::string_view("-platform") || argv[i] == std::string_view("--platform"))
      platform = QString::fromUtf8(argv[i + 1]);
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (platform.isEmpty()) return !x11 && !wayland;
  // "name:options", or several names tried in turn: missing only when every one lacks its display.
  for (const QString& entry : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // With "wayland;xcb" and only DISPLAY set, the first entry falls through and the second
    // returns false.
    const QString name = entry.section(QLatin1Char(':'), 0, 0).toLower();
    if (name == QLatin1String("xcb") && x11) return false;
    if (name.startsWith(QLatin1String("wayland")) && wayland) return false;
    if (name != QLatin1String("xcb") && !name.startsWith(QLatin1String("wayland")))
      return false;  // a platform of its own: Qt decides
  }
  return true;
}

void WatchPlatformStart() {
  heldMessages.clear();
  previousHandler = qInstallMessageHandler(HoldOrFail);
}

void StopWatchingPlatformStart() {
  qInstallMessageHandler(previousHandler);
  // Only type and text were held, so messages are replayed with an empty context.
  const QMessageLogContext none;
  for (const auto& [type, text] : std::exchange(heldMessages, {})) {
    if (previousHandler)
      previousHandler(type, none, text);
    else
      qt_message_output(type, none, text);
  }
}
