#include "app/SavePicture.h"

void SaveScreenPicture(QWidget*, SaveDialogState&) {}
