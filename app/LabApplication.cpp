#include "app/LabApplication.h"

#include <QScreen>
#include <QWidget>

#include "core/ErrorDisplay.h"
#include "core/UiServices.h"

LabApplication::LabApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(AppTitle());
  // Ties the windows to the installed menu entry and its icon.
  setDesktopFileName(QStringLiteral("org.signallab.signallab"));
}

bool LabApplication::notify(QObject* receiver, QEvent* event) {
  bool result = false;
  RunGuarded([&] { result = QApplication::notify(receiver, event); });
  return result;
}

void ShowMaximizedOnPrimaryScreen(QWidget& window) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) window.setGeometry(screen->geometry());
  window.showMaximized();
}
