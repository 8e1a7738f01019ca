// Program entry: the application, the main window (whose construction shows the splash), the
// hidden task windows, then the event loop.

#include <QApplication>
#include <QScreen>

#include "app/ErrorDisplay.h"
#include "app/LabApplication.h"
#include "app/MainWindow.h"
#include "app/QtTranslation.h"
#include "app/TaskWindows.h"
#include "app/UiServices.h"

int main(int argc, char* argv[]) {
  LabApplication app(argc, argv);
  InstallQtRussianTranslation();
  try {
    TfrmMain frmMain;
    const std::unique_ptr<TaskWindows> windows = CreateTaskWindows();
    frmMain.SetTaskWindows(windows.get());
    ShowMaximizedOnPrimaryScreen(frmMain);
    return app.exec();
  } catch (const std::exception& e) {
    ReportError(QString::fromUtf8(e.what()));
  } catch (...) {
    ReportError(QString());
  }
  return 1;
}
