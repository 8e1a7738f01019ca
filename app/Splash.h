#pragma once
// The splash window shown for about a second while the main window is built.

#include <QDialog>
#include <QRect>

#include "app/TaskPictures.h"

class QTimer;

class TfrmLogo : public QDialog {
 public:
  TfrmLogo();

  // The part of the window that shows, in window coordinates; the rest, where a title bar and
  // frame would be, is cut away.
  static constexpr QRect kVisibleRegion{9, 30, 240, 370};
  static constexpr int kOuterWidth = 289;
  static constexpr int kOuterHeight = 410;

  QWidget* Image1 = nullptr;     // the picture box
  QTimer* tmrCounter = nullptr;  // 1000 ms, started when the window is created

  // Closes the window once.
  void tmrCounterTimer();
};

// The splash picture, 250 x 385, drawn at the screen's resolution; what shows is its top-left
// 240 x 370.
DrawnPicture SplashPicture();

// Creates the splash, shows it modally until its timer closes it, and frees it.
void ShowSplashModal();
