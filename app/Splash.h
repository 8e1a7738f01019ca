#pragma once
// The splash window shown for about a second while the main window is built.

#include <QDialog>

class TfrmLogo : public QDialog {
 public:
  TfrmLogo();
};

// Creates the splash, shows it modally until its timer closes it, and frees it.
void ShowSplashModal();
