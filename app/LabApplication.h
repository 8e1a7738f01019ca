#pragma once
// The application object: its title, and the last line of defence of the error display.

#include <QApplication>

class QWidget;

// The id of the installed menu entry (org.signallab.signallab.desktop), its icon and metainfo.
inline const QString kAppId = QStringLiteral("org.signallab.signallab");

class LabApplication : public QApplication {
 public:
  LabApplication(int& argc, char** argv);
  // Delivers an event; an error escaping a handler is shown and the loop carries on.
  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the window maximized over the whole screen it was last closed on, where that screen is
// still there, else over the primary screen; also where no window manager maximizes it.
void ShowMaximizedOnRememberedScreen(QWidget& window);

// Remembers the screen the window is on, for the next start.
void RememberScreen(const QWidget& window);
