#pragma once
// "Прослушать сигнал": a toolbar button and a menu item (F5) that play about two seconds of the
// open work's signal, and stop it when pressed again. They are enabled while the control they
// follow (the task button, enabled while a work is open) is; the window places them.

#include <QObject>

class QAction;
class QEvent;
class QToolButton;
class QWidget;
class ReadoutOverlay;
class SoundPlayer;

class ListenControls : public QObject {
 public:
  // The button is a child of the window, the window-wide F5 is added to it; readout gives the
  // numbers of the drawn picture and shows what is playing.
  ListenControls(QWidget& window, ReadoutOverlay& readout, QWidget* follow);

  QToolButton* Button() const { return button_; }
  // The menu item, for the window to put into its signal menu.
  QAction* MenuItem() const { return item_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow();
  void Toggle();

  QWidget& window_;
  ReadoutOverlay& readout_;
  QWidget* follow_;
  SoundPlayer* player_;
  QToolButton* button_ = nullptr;
  QAction* item_ = nullptr;
};
