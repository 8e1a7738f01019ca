#pragma once
// The main window: toolbar, menus, the background picture of the start screen, the parameter
// panel, the synthesis scroll bar of work 1, and the drawing surface the displays draw on.

#include <QImage>
#include <QWidget>

#include "app/ExportCommands.h"
#include "app/SavePicture.h"
#include "cli/CommandLine.h"
#include "plot/raster/RetainedSurface.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QToolButton;
class ListenControls;
class ParameterPanel;
class PracticePane;
class ReadoutOverlay;
struct TaskWindows;

class TfrmMain : public QWidget, public CommandTarget {
  Q_OBJECT
 public:
  struct Options {
    bool showSplash = true;       // tests leave the splash out
    RasterTricks rasterTricks{};  // the benchmarks turn them off one by one
    // Never shown, only driven to write files (the command line's export and protocol): no
    // icon and no sound.
    bool forFiles = false;
  };

  explicit TfrmMain(Options options);
  TfrmMain() : TfrmMain(Options{}) {}
  ~TfrmMain() override;

  // The task windows shown by the task button (not owned).
  void SetTaskWindows(TaskWindows* windows) { taskWindows_ = windows; }

  // The persistent picture of the client area that the window shows. A paint event only
  // presents it; the picture is redrawn when the state, the size or the work changes.
  const QImage& Surface() const { return surface_.Image(); }
  // Marks the picture as out of date: the next paint event runs RedrawLab once. For changes of
  // the state that do not redraw at once.
  void RequestRedraw();
  // The value-under-the-mouse label.
  ReadoutOverlay& Readout() { return *readout_; }
  // How many times RedrawLab has run since the window was built.
  int RedrawCount() const { return redrawCount_; }
  // Puts the region (logical pixels) of the picture on the screen where no control covers it;
  // a redraw presents what it changed.
  void Present(const QRegion& region);

  // Handlers.
  void FormCreate();
  void FormPaint();
  void FormResize();
  void RedrawLab();
  bool FormCloseQuery();
  void FormKeyDown(int key);
  void EnterLab();
  // Enters work 1 … 5 through its menu item's handler.
  void EnterWork(int work) override;
  ParameterPanel& SignalPanel() override { return *Panel; }
  void SetSynthesisStep(int step) override;
  void TogglePanel() override { tBtn_SettingsClick(); }
  QFont DrawingFont() const override { return font(); }
  QStringList TaskText() const override;
  void HoldRedraws(bool hold) override;
  // Leaves the open work without asking: what "Выход из лабораторной работы" does after Yes.
  void LeaveLab();
  void pm_Lab1Click();
  void pm_Lab2Click();
  void pm_Lab3Click();
  void pm_Lab3_1Click();
  void Lab4Click();
  void tBtn_BackClick();
  void mm_BackClick();
  void tBtn_SettingsClick();
  void mm_SettingsClick();
  void ToolButton2Click();
  void ToolButton6Click();
  void tBtn_ExitClick();
  void mm_ExitClick();
  void Button2Click();
  void mm_ExportClick();
  void mm_ProtocolClick();
  void mm_CopyGraphClick();
  void mm_OpenClick();
  void mm_AboutClick();
  void sb_SintezChange();

  // Controls, by their names.
  QWidget* ToolBar1 = nullptr;
  QToolButton* tBtn_Labs = nullptr;
  QToolButton* ToolButton2 = nullptr;
  QToolButton* tBtn_Settings = nullptr;
  QToolButton* tBtn_Back = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button2 = nullptr;
  QToolButton* tBtn_Exit = nullptr;
  QToolButton* ToolButton6 = nullptr;
  QLabel* L1 = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QWidget* Image1 = nullptr;
  ParameterPanel* Panel = nullptr;
  PracticePane* Practice = nullptr;  // "Ход работы", beside the panel
  QScrollBar* sb_Sintez = nullptr;

  QMenu* PM1 = nullptr;
  QMenu* mm = nullptr;
  QAction* Vlab = nullptr;  // the submenu "Выбор лабораторной работы"
  QAction* mm_Back = nullptr;
  QAction* mm_Exit = nullptr;
  QAction* mm_Settings = nullptr;
  QAction* mm_Export = nullptr;    // "Экспорт…", enabled while a work is open
  QAction* mm_Protocol = nullptr;  // "Протокол…", likewise
  QAction* mm_CopyGraph = nullptr;  // "Копировать график", likewise
  QAction* mm_Open = nullptr;      // "Открыть…", a record written by export
  QAction* mm_About = nullptr;     // "О программе", also the hidden help menu's item

  SaveDialogState SaveDialog1;
  ExportDialogState ExportDialog1;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildToolBar();
  void BuildMenus();
  void FillWorkMenu(QMenu* menu);
  void PlaceListening(ListenControls* controls);
  void ShowMenuMm(QWidget* source, const QPoint& pos);
  void LayoutBackground();
  void EnsureSurface();
  std::unique_ptr<Canvas> DrawOnSurface();

  RetainedSurface surface_;
  bool surfaceStale_ = true;  // nothing drawn yet, or RequestRedraw since the last RedrawLab
  bool forFiles_ = false;
  bool painting_ = false;
  int redrawCount_ = 0;
  int redrawsHeld_ = 0;  // HoldRedraws, nested: changes only mark the picture out of date
  TaskWindows* taskWindows_ = nullptr;
  QMenu* signalMenu_ = nullptr;
  ReadoutOverlay* readout_ = nullptr;  // the value under the mouse, painted over the picture
};
