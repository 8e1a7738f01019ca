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

// Shows the window maximized over the whole primary screen, also where no window manager
// maximizes it.
void ShowMaximizedOnPrimaryScreen(QWidget& window);
