#include "app/LabApplication.h"

#include <QScreen>
#include <QWidget>

#include "core/ErrorDisplay.h"
#include "core/Preferences.h"
#include "core/UiServices.h"

LabApplication::LabApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // The Russian title captions the message boxes themselves (AppTitle()). The application's name
  // is the id of the installed menu entry: it is the class of the windows on X11 (the entry's
  // StartupWMClass), and the desktop file name is their app id on Wayland, so that the desktop
  // gives them the entry's name and icon.
  setApplicationName(kAppId);
  setDesktopFileName(kAppId);
}

bool LabApplication::notify(QObject* receiver, QEvent* event) {
  bool result = false;
  RunGuarded([&] { result = QApplication::notify(receiver, event); });
  return result;
}

void ShowMaximizedOnRememberedScreen(QWidget& window) {
  const QString remembered = prefs::Get(prefs::kWindowScreen).toString();
  QScreen* screen = QGuiApplication::primaryScreen();
  for (QScreen* s : QGuiApplication::screens())
    if (!remembered.isEmpty() && s->name() == remembered) screen = s;
  if (screen) window.setGeometry(screen->geometry());
  window.showMaximized();
}

void RememberScreen(const QWidget& window) {
  if (const QScreen* screen = window.screen()) prefs::Set(prefs::kWindowScreen, screen->name());
}
