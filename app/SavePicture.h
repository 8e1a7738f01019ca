#pragma once
// Saving the whole primary screen as a JPEG picture through the save dialog.

#include <QString>

class QWidget;

// The save dialog's memory: the name it proposes next ("picture.jpg" at first, afterwards the
// name chosen last).
struct SaveDialogState {
  QString fileName = QStringLiteral("picture.jpg");
};

// One click of the save button: grab the screen, ask for a name, write the JPEG. Cancel writes
// nothing; a failure throws LabError and leaves any existing file of that name as it was.
void SaveScreenPicture(QWidget* owner, SaveDialogState& dialog);

// The name with ".suffix" appended when it has no extension of its own.
QString WithDefaultSuffix(const QString& fileName, const QString& suffix);
