#pragma once
// Starting without a display: one clear line and exit code 1, never Qt's abort.

#include <QString>

constexpr int kNoDisplayExitCode = 1;

// The line printed when no window can be shown.
QString NoDisplayText();

// Whether the platform Qt is about to start needs a display server that is not there: the one
// chosen (-platform, --platform or QT_QPA_PLATFORM; by default the X11 one) is xcb or wayland
// and neither DISPLAY nor WAYLAND_DISPLAY names a display for it. Other platforms are judged by
// Qt when it starts (WatchPlatformStart).
bool DisplayMissing(int argc, const char* const* argv);

// From here until StopWatchingPlatformStart, Qt's fatal message (its platform plugin cannot
// start) prints the no-display line and ends the program with kNoDisplayExitCode; Qt's other
// messages are held, and passed on when the watch stops, so that a failed start prints one line.
void WatchPlatformStart();
void StopWatchingPlatformStart();
