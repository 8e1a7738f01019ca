#include "app/Splash.h"

TfrmLogo::TfrmLogo() { setWindowTitle(QStringLiteral("frmLogo")); }

void ShowSplashModal() {}
