#pragma once
// Saving the whole primary screen as a JPEG picture through the save dialog.

#include <QString>

class QWidget;

// The save dialog's memory: the name it proposes next ("picture.jpg" at first).
struct SaveDialogState {
  QString fileName = QStringLiteral("picture.jpg");
};

// One click of the save button: grab the screen, ask for a name, write the JPEG.
void SaveScreenPicture(QWidget* owner, SaveDialogState& dialog);
