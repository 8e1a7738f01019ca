#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "core/ErrorDisplay.h"
#include "app/Language.h"
#include "app/AboutWindow.h"
#include "app/LabApplication.h"
#include "app/OpenWork.h"
#include "app/OpenJournal.h"
#include "app/PracticeWiring.h"
#include "app/Pictures.h"
#include "app/Splash.h"
#include "app/TaskWindows.h"
#include "core/TranslatedText.h"
#include "core/UiServices.h"
#include "app/WindowFont.h"
#include "audio/ListenAction.h"
#include "app/WindowShortcuts.h"
#include "explore/Keyboard.h"
#include "explore/LiveStep.h"
#include "explore/Readout.h"
#include "works/LabDisplay.h"
#include "plot/GraphFrame.h"
#include "plot/NullCanvas.h"
#include "state/CellLayout.h"
#include "works/Registry.h"
#include "state/LabState.h"
#include "panel/ParameterPanel.h"
#include "practice/PracticePane.h"

namespace {

constexpr int kPanelWidth = ParameterPanel::kWidth;

// The title bar's texts, translated where they are shown.
const char* const kStartTitle = QT_TRANSLATE_NOOP("TfrmMain", "Выберите лабораторную работу");
const char* const kLeftTitle = QT_TRANSLATE_NOOP("TfrmMain", "Выберите Лабораторную работу");

// The system's millisecond tick counter, unsigned 32-bit.
uint32_t TickCount() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return static_cast<uint32_t>(timer.elapsed());
}

// The window's own text (a source of the context "TfrmMain") in the interface's language.
void Tr(QObject* object, const char* property, const char* source) {
  SetTranslated(object, property, "TfrmMain", source);
}

QToolButton* MakeToolButton(QWidget* parent, const char* hint, int image) {
  auto* b = new QToolButton(parent);
  Tr(b, "toolTip", hint);
  b->setIcon(ToolbarImage(image));
  b->setIconSize(QSize(32, 32));
  b->setFixedSize(41, 38);
  b->setAutoRaise(true);
  b->setFocusPolicy(Qt::NoFocus);  // clicking a tool button leaves the edited field as it is
  return b;
}

}  // namespace

TfrmMain::TfrmMain(Options options)
    : QWidget(nullptr), surface_(options.rasterTricks), forFiles_(options.forFiles) {
  // The window and its controls, still invisible.
  setWindowTitle(tr("Лабораторные работы и все такое"));
  if (!forFiles_) setWindowIcon(AppIcon());
  setFont(WindowFont());
  QPalette pal = palette();
  const QColor face(RedOf(clBtnFace), GreenOf(clBtnFace), BlueOf(clBtnFace));
  pal.setColor(QPalette::Window, face);
  pal.setColor(QPalette::Button, face);
  setPalette(pal);
  setAttribute(Qt::WA_OpaquePaintEvent, true);
  resize(1082, 746);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setGeometry(0, 46, 1121, 783);
  Image1 = new BackgroundPictureBox(GroupBox1);
  Image1->setGeometry(0, -5, 1082, 775);

  BuildMenus();
  BuildToolBar();
  // Narrower than its toolbar, the window would squeeze the toolbar's items over each other.
  setMinimumWidth(ToolBar1->minimumSizeHint().width());

  Panel = new ParameterPanel(this, [this] { RedrawLab(); });
  Panel->setGeometry(856, 52, kPanelWidth, 635);
  Panel->hide();
  Practice = AddPracticePane(*this);

  sb_Sintez = new QScrollBar(Qt::Vertical, this);
  sb_Sintez->setGeometry(1048, 57, 18, 625);
  sb_Sintez->setRange(0, 13);
  sb_Sintez->setPageStep(3);
  sb_Sintez->setSingleStep(1);
  sb_Sintez->hide();
  connect(sb_Sintez, &QScrollBar::valueChanged, this,
          [this] { RunGuarded([this] { sb_SintezChange(); }); });

  qApp->installEventFilter(this);
  InstallShortcuts(*this);
  AddStepBarKeys(sb_Sintez);
  OrderPanelTabs(*Panel, sb_Sintez);
  AddLiveStepping(*Panel);
  readout_ = new ReadoutOverlay(this);
  if (!forFiles_) PlaceListening(new ListenControls(*this, *readout_, ToolButton2));

  // The splash stands while the window is being built; then the creation handler runs.
  if (options.showSplash) ShowSplashModal();
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildMenus() {
  PM1 = new QMenu(this);
  FillWorkMenu(PM1);

  mm = new QMenu(this);
  QMenu* file = mm->addMenu(QString());
  Tr(file, "title", QT_TRANSLATE_NOOP("TfrmMain", "Фаил"));
  QMenu* works = file->addMenu(QString());
  Tr(works, "title", QT_TRANSLATE_NOOP("TfrmMain", "Выбор лабораторной работы"));
  Vlab = works->menuAction();
  FillWorkMenu(works);
  mm_Back = file->addAction(QString());
  Tr(mm_Back, "text", QT_TRANSLATE_NOOP("TfrmMain", "Выйти из лабораторной работы"));
  mm_Back->setEnabled(false);
  connect(mm_Back, &QAction::triggered, this, [this] { RunGuarded([this] { mm_BackClick(); }); });
  mm_Open = file->addAction(QString());
  Tr(mm_Open, "text", QT_TRANSLATE_NOOP("TfrmMain", "Открыть…"));
  connect(mm_Open, &QAction::triggered, this, [this] { RunGuarded([this] { mm_OpenClick(); }); });
  AddOpenJournalItem(*this, *file);
  mm_Export = file->addAction(QString());
  Tr(mm_Export, "text", QT_TRANSLATE_NOOP("TfrmMain", "Экспорт…"));
  connect(mm_Export, &QAction::triggered, this,
          [this] { RunGuarded([this] { mm_ExportClick(); }); });
  mm_Protocol = file->addAction(QString());
  Tr(mm_Protocol, "text", QT_TRANSLATE_NOOP("TfrmMain", "Протокол…"));
  connect(mm_Protocol, &QAction::triggered, this,
          [this] { RunGuarded([this] { mm_ProtocolClick(); }); });
  mm_CopyGraph = file->addAction(QString());
  Tr(mm_CopyGraph, "text", QT_TRANSLATE_NOOP("TfrmMain", "Копировать график"));
  connect(mm_CopyGraph, &QAction::triggered, this,
          [this] { RunGuarded([this] { mm_CopyGraphClick(); }); });
  EnableWorkCommands(*this);
  file->addAction(QStringLiteral("  "));
  mm_Exit = file->addAction(QString());
  Tr(mm_Exit, "text", QT_TRANSLATE_NOOP("TfrmMain", "Выход из программы"));
  connect(mm_Exit, &QAction::triggered, this, [this] { RunGuarded([this] { mm_ExitClick(); }); });

  QMenu* signal = mm->addMenu(QString());
  Tr(signal, "title", QT_TRANSLATE_NOOP("TfrmMain", "Сигнал"));
  signalMenu_ = signal;
  mm_Settings = signal->addAction(QString());
  Tr(mm_Settings, "text", QT_TRANSLATE_NOOP("TfrmMain", "Изменение параметров сигнала"));
  mm_Settings->setEnabled(false);
  connect(mm_Settings, &QAction::triggered, this,
          [this] { RunGuarded([this] { mm_SettingsClick(); }); });

  mm_About = new QAction(this);
  Tr(mm_About, "text", QT_TRANSLATE_NOOP("TfrmMain", "О программе"));
  connect(mm_About, &QAction::triggered, this, [this] { RunGuarded([this] { mm_AboutClick(); }); });

  QMenu* help = mm->addMenu(QString());
  Tr(help, "title", QT_TRANSLATE_NOOP("TfrmMain", "Помощь"));
  Tr(help->addAction(QString()), "text", QT_TRANSLATE_NOOP("TfrmMain", "О Работе"));
  help->addAction(QStringLiteral(" "));
  help->addAction(mm_About);
  help->menuAction()->setVisible(false);
  // The help menu stays hidden; its last item is reachable from the menu itself.
  mm->addAction(mm_About);

  AddLanguageMenu(mm);
}

void TfrmMain::PlaceListening(ListenControls* controls) {
  if (auto* row = qobject_cast<QHBoxLayout*>(ToolBar1->layout()))
    row->insertWidget(row->indexOf(Button2) + 1, controls->Button());
  // The window stays wide enough for the whole row.
  setMinimumWidth(std::max(minimumWidth(), ToolBar1->minimumSizeHint().width()));
  signalMenu_->addAction(controls->MenuItem());
}

void TfrmMain::FillWorkMenu(QMenu* menu) {
  for (const WorkRow& row : Works()) {
    QAction* item = menu->addAction(QString());
    const int work = row.number;
    OnLanguage(item, "text", [item, work] {
      if (const WorkRow* found = FindWork(work)) item->setText(WorkTitle(*found));
    });
    connect(item, &QAction::triggered, this,
            [this, work] { RunGuarded([this, work] { EnterWork(work); }); });
  }
}

void TfrmMain::BuildToolBar() {
  ToolBar1 = new QWidget(this);
  ToolBar1->setGeometry(0, 0, 1082, 43);
  ToolBar1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ToolBar1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { ShowMenuMm(ToolBar1, pos); });
  Image1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Image1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { ShowMenuMm(Image1, pos); });
  // Over the graphs of a work as well; the panel and the scroll bar keep their own.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    if (!childAt(pos)) ShowMenuMm(this, pos);
  });

  auto* row = new QHBoxLayout(ToolBar1);
  row->setContentsMargins(0, 2, 0, 3);
  row->setSpacing(0);

  tBtn_Labs =
      MakeToolButton(ToolBar1, QT_TRANSLATE_NOOP("TfrmMain", "Выбор лабораторной работы"), 0);
  tBtn_Labs->setMenu(PM1);
  tBtn_Labs->setPopupMode(QToolButton::InstantPopup);
  ToolButton2 =
      MakeToolButton(ToolBar1, QT_TRANSLATE_NOOP("TfrmMain", "Задание на лабораторную работу"), 1);
  ToolButton2->setEnabled(false);
  tBtn_Settings =
      MakeToolButton(ToolBar1, QT_TRANSLATE_NOOP("TfrmMain", "Изменение параметров сигнала"), 4);
  tBtn_Settings->setCheckable(true);
  tBtn_Settings->setEnabled(false);
  tBtn_Back =
      MakeToolButton(ToolBar1, QT_TRANSLATE_NOOP("TfrmMain", "Выход из лабораторной работы"), 2);
  tBtn_Back->setEnabled(false);

  Edit1 = new QLineEdit(QStringLiteral("Edit1"), ToolBar1);
  Edit1->setFixedSize(53, 38);
  Edit1->setFont(FontOrSans(QStringLiteral("MS Sans Serif"), 24));
  Edit1->hide();

  Button2 = new QPushButton(ToolBar1);
  QFont bold = font();
  bold.setBold(true);
  Button2->setFont(bold);
  Button2->setMaximumHeight(38);
  OnLanguage(Button2, "text", [this] {
    Button2->setText(tr("Сохранить график в файл"));
    // Never narrower than its bold caption, which the system's font or the language may set
    // wider than designed.
    Button2->setMinimumSize(std::max(164, Button2->sizeHint().width()), 38);
  });

  tBtn_Exit = MakeToolButton(ToolBar1, QT_TRANSLATE_NOOP("TfrmMain", "Выход из программы"), 3);
  ToolButton6 = MakeToolButton(ToolBar1, QT_TRANSLATE_NOOP("TfrmMain", "Помощь"), 5);
  ToolButton6->hide();

  L1 = new QLabel(ToolBar1);
  Tr(L1, "text", kStartTitle);
  L1->setFont(FontOrSans(QStringLiteral("Tahoma"), 16, true));
  L1->setMinimumSize(274, 38);
  L1->setMaximumHeight(38);
  QPalette lp = L1->palette();
  lp.setColor(QPalette::WindowText, palette().color(QPalette::ButtonText));
  L1->setPalette(lp);
  L1->setContentsMargins(6, 0, 0, 0);
  L1->setWordWrap(true);  // a title longer than the room beside the buttons takes two lines

  Label1 = new QLabel(QStringLiteral("0000000"), ToolBar1);
  Label1->setFont(FontOrSans(QStringLiteral("MS Serif"), 11));
  Label1->setFixedSize(42, 38);
  Label1->hide();

  for (QWidget* w : {static_cast<QWidget*>(tBtn_Labs), static_cast<QWidget*>(ToolButton2),
                     static_cast<QWidget*>(tBtn_Settings), static_cast<QWidget*>(tBtn_Back),
                     static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Button2),
                     static_cast<QWidget*>(tBtn_Exit), static_cast<QWidget*>(ToolButton6),
                     static_cast<QWidget*>(L1), static_cast<QWidget*>(Label1)})
    row->addWidget(w);
  row->setStretchFactor(L1, 1);  // the title takes the rest of the row

  connect(ToolButton2, &QToolButton::clicked, this,
          [this] { RunGuarded([this] { ToolButton2Click(); }); });
  connect(tBtn_Settings, &QToolButton::clicked, this,
          [this] { RunGuarded([this] { tBtn_SettingsClick(); }); });
  connect(tBtn_Back, &QToolButton::clicked, this,
          [this] { RunGuarded([this] { tBtn_BackClick(); }); });
  connect(tBtn_Exit, &QToolButton::clicked, this,
          [this] { RunGuarded([this] { tBtn_ExitClick(); }); });
  connect(ToolButton6, &QToolButton::clicked, this,
          [this] { RunGuarded([this] { ToolButton6Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button2Click(); }); });
}

void TfrmMain::ShowMenuMm(QWidget* source, const QPoint& pos) {
  mm->popup(source->mapToGlobal(pos));
}

// ---------------------------------------------------------------------------------------------
// Creation, painting, layout and the redraw dispatcher.

void TfrmMain::FormCreate() {
  move(0, 0);
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  SetWork5Defaults(labState);
}

// A repaint shows the retained picture; only a picture out of date is drawn again first.
void TfrmMain::FormPaint() {
  if (surfaceStale_) RedrawLab();
}

void TfrmMain::RequestRedraw() {
  surfaceStale_ = true;
  update();
}

void TfrmMain::paintEvent(QPaintEvent* event) {
  // Moved to a screen of another pixel ratio: the picture is drawn again at the new one.
  if (surface_.Ratio() != devicePixelRatioF()) {
    EnsureSurface();
    surfaceStale_ = true;
  }
  painting_ = true;
  RunGuarded([this] { FormPaint(); });
  painting_ = false;
  QPainter p(this);
  surface_.Present(p, event->rect());
  readout_->Paint(p);  // over the picture, never into it
}

// The surface has the window's size in device pixels, so that lines and texts are as sharp as
// the screen; the displays draw onto it in logical pixels through the canvas.
void TfrmMain::EnsureSurface() { surface_.Resize(size(), devicePixelRatioF()); }

// A canvas on the surface for one drawing. A window that only writes files is never seen: its
// drawings compute the work's data, measuring texts as on the screen, and paint nothing.
std::unique_ptr<Canvas> TfrmMain::DrawOnSurface() {
  if (forFiles_) return std::make_unique<NullCanvas>(width(), height(), font());
  EnsureSurface();
  return surface_.Draw(font());
}

// Every text has followed a change of language by now; the pictures, whose captions and axis
// titles are drawn, are drawn again in it.
void TfrmMain::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) return;
  if (redrawCount_ == 0) setWindowTitle(tr("Лабораторные работы и все такое"));
  RequestRedraw();
}

void TfrmMain::resizeEvent(QResizeEvent*) {
  if (!forFiles_) EnsureSurface();
  LayoutBackground();
  RunGuarded([this] { FormResize(); });
}

void TfrmMain::LayoutBackground() {
  // Anchored to all four sides, as designed for a 1082 x 746 client area.
  const int w = width(), h = height();
  ToolBar1->setGeometry(0, 0, w, 43);
  GroupBox1->setGeometry(0, 46, w + 39, h + 37);
  Image1->setGeometry(0, -5, w, h + 29);
}

namespace {

// Whether the open work steps through the synthesis bar beside its graphs.
bool ShowsSynthesisBar() {
  const WorkRow* row = RowOfState(labState);
  return row && row->step.control == WorkStep::Control::SynthesisBar;
}

}  // namespace

void TfrmMain::FormResize() {
  const int w = width(), h = height();
  const int pane = Practice && !Practice->isHidden() ? RightColumnsWidth(*this) + 5 : 0;
  if (ShowsSynthesisBar()) sb_Sintez->setGeometry(w - pane - 27, 57, 18, h - 63);
  Panel->setGeometry(w - kPanelWidth - 5, 52, kPanelWidth, h - 53);
  PlacePracticePane(*this);
  ApplyCellLayout(labState, LayOutCells(w, h, RightColumnsWidth(*this), labState.gridCols,
                                        labState.gridRows));
  RedrawLab();
}

void TfrmMain::HoldRedraws(bool hold) {
  redrawsHeld_ += hold ? 1 : -1;
  if (redrawsHeld_ == 0 && surfaceStale_) RedrawLab();
}

void TfrmMain::RedrawLab() {
  if (redrawsHeld_ > 0) {
    surfaceStale_ = true;
    return;
  }
  ++redrawCount_;
  surfaceStale_ = false;  // cleared first: a display that fails is not retried on every paint
  const uint32_t start = TickCount();
  {
    const std::unique_ptr<Canvas> canvas = DrawOnSurface();
    readout_->Log().Clear();
    canvas->SetFrameLog(&readout_->Log());
    DrawLab(*canvas, &readout_->Data());  // the display of the open work's row
    DrawPracticeTarget(*this, *canvas);   // a target to reach, over it
  }
  const uint32_t elapsed = TickCount() - start;
  setWindowTitle(QString::number(elapsed));
  Present(surface_.TakeChanged());
  readout_->PictureChanged();
}

// Puts the changed part of the picture on the screen; a paint in progress shows it anyway. Only
// the part no control covers is shown again: the toolbar, the panel and the scroll bar stay as
// they are.
void TfrmMain::Present(const QRegion& region) {
  if (painting_) return;
  const int top = ToolBar1->height();
  int right = Panel->isHidden() ? width() : Panel->x();
  if (!Practice->isHidden()) right = std::min(right, Practice->x());
  QRegion visible = QRegion(QRect(0, top, right, height() - top)).intersected(region);
  if (!sb_Sintez->isHidden()) visible -= sb_Sintez->geometry();
  update(visible);
}

// ---------------------------------------------------------------------------------------------
// Ending the program.

bool TfrmMain::FormCloseQuery() {
  return Ui().AskYesNo(this, tr("Вы действительно хотите выйти из программы?"), tr("Выход"));
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  bool canClose = false;
  RunGuarded([&] { canClose = FormCloseQuery(); });
  if (!canClose) {
    event->ignore();
    return;
  }
  event->accept();
  RememberScreen(*this);
  // The answer ends the program, also while task windows are open (closing the last window
  // alone would wait for them).
  QCoreApplication::quit();
}

void TfrmMain::tBtn_ExitClick() { close(); }

void TfrmMain::mm_ExitClick() { close(); }

// ---------------------------------------------------------------------------------------------
// Keys: the window sees every key before the focused control.

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // A key event goes first to the focused control of the active window, or to the window
    // itself when no control has the focus; act on that first delivery only.
    QWidget* first = QApplication::focusWidget();
    if (!first || first->window() != this) first = this;
    if (watched == first) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      RunGuarded([this, key] { FormKeyDown(key); });
    }
  }
  return QWidget::eventFilter(watched, event);  // the key is not consumed
}

void TfrmMain::FormKeyDown(int key) {
  if (key == Qt::Key_F8) tBtn_SettingsClick();  // whatever the button's enabled state
}

// ---------------------------------------------------------------------------------------------
// Entering and leaving a work.

void TfrmMain::EnterLab() {
  GroupBox1->hide();
  ToolButton2->setEnabled(true);
  tBtn_Settings->setEnabled(true);
  tBtn_Labs->setEnabled(false);
  Vlab->setEnabled(false);
  mm_Back->setEnabled(true);
  tBtn_Back->setEnabled(true);
  mm_Settings->setEnabled(true);
  tBtn_Exit->setEnabled(false);
  Label1->setEnabled(true);
  EnableWorkCommands(*this);
  Panel->ShowState();  // the entry has reset parameters and the kind behind the panel's back
  FollowWorkInPractice(*this);
}

void TfrmMain::EnterWork(int work) {
  const WorkRow* row = FindWork(work);
  if (!row) return;
  // A work without a reset selector enters with the kind its selector shows.
  int kind = 0;
  if (row->resetSelector.empty() && !row->selectors.empty())
    kind = std::max(0, Panel->SelectorItem(row->selectors.front().name));
  row->enter(labState, work, kind);
  if (!row->resetSelector.empty()) Panel->ShowSelectorItem(row->resetSelector, 0);
  for (std::string_view name : row->panelControls)
    if (QWidget* control = Panel->Control(name)) control->show();
  EnterLab();
  OnLanguage(L1, "text", [this, work] {
    if (const WorkRow* found = FindWork(work)) L1->setText(WorkTitle(*found));
  });
  FormResize();
  if (row->step.control == WorkStep::Control::SynthesisBar) sb_Sintez->show();
}

void TfrmMain::SetSynthesisStep(int step) { sb_Sintez->setValue(step); }

QStringList TfrmMain::TaskText() const {
  const WorkRow* row = RowOfState(labState);
  return row ? TaskWindowLines(row->taskWindow) : QStringList();
}

void TfrmMain::pm_Lab1Click() { EnterWork(1); }
void TfrmMain::pm_Lab2Click() { EnterWork(2); }
void TfrmMain::pm_Lab3Click() { EnterWork(3); }
void TfrmMain::pm_Lab3_1Click() { EnterWork(4); }
void TfrmMain::Lab4Click() { EnterWork(5); }

void TfrmMain::tBtn_BackClick() {
  if (!Ui().AskYesNo(this, tr("Завершить лабораторную работу?"), tr("Выйти из лабораторной?")))
    return;
  LeaveLab();
}

void TfrmMain::LeaveLab() {
  GroupBox1->show();
  ToolButton2->setEnabled(false);
  tBtn_Settings->setEnabled(false);
  mm_Settings->setEnabled(false);
  Tr(L1, "text", kLeftTitle);
  tBtn_Labs->setEnabled(true);
  if (tBtn_Settings->isChecked()) tBtn_SettingsClick();  // although just disabled
  tBtn_Exit->setEnabled(true);
  sb_Sintez->hide();
  for (const WorkRow& row : Works())
    for (std::string_view name : row.panelControls)
      if (QWidget* control = Panel->Control(name)) control->hide();
  Vlab->setEnabled(true);
  mm_Back->setEnabled(false);
  tBtn_Back->setEnabled(false);
  mm_Settings->setEnabled(false);
  Label1->hide();
  EnableWorkCommands(*this);
  FollowWorkInPractice(*this);
}

void TfrmMain::mm_BackClick() { tBtn_Back->click(); }

// ---------------------------------------------------------------------------------------------
// The parameter panel.

void TfrmMain::tBtn_SettingsClick() {
  tBtn_Settings->setChecked(labState.panelShown == 0);
  labState.panelShown = tBtn_Settings->isChecked() ? 1 : 0;
  Panel->setVisible(labState.panelShown == 1);
  const int w = width(), h = height();
  // Only the width changes: the cells keep their height.
  const CellLayout cells =
      LayOutCells(w, h, RightColumnsWidth(*this), labState.gridCols, labState.gridRows);
  labState.plotWidth = cells.plotWidth;
  if (labState.signalCode != 0) labState.cellWidth = cells.cellWidth;
  PlacePracticePane(*this);
  const int right = RightColumnsWidth(*this);
  if (ShowsSynthesisBar())
    sb_Sintez->setGeometry(w - (right ? right + 5 : 0) - 27, 57, 18, h - 63);
  RedrawLab();
}

void TfrmMain::mm_SettingsClick() {
  if (tBtn_Settings->isEnabled())
    tBtn_Settings->click();
  else
    Ui().ShowMessage(this, tr("Изменение параметров сигнала в данный момент невозможно!"));
}

// ---------------------------------------------------------------------------------------------
// Task windows, saving, the synthesis scroll bar.

void TfrmMain::ToolButton2Click() {
  if (!taskWindows_) return;
  const WorkRow* row = FindWork(labState.labNumber);
  TaskWindow* window = row ? TaskWindowAt(*taskWindows_, row->taskWindow) : nullptr;
  if (window) window->ShowWithin(screen()->availableGeometry());
}

void TfrmMain::ToolButton6Click() {
  if (!taskWindows_ || !taskWindows_->Form7) return;
  taskWindows_->Form7->ShowWithin(screen()->availableGeometry());
}

void TfrmMain::mm_ExportClick() { ExportFromWindow(*this, ExportDialog1); }

void TfrmMain::mm_ProtocolClick() { ProtocolFromWindow(*this, ExportDialog1); }

void TfrmMain::mm_CopyGraphClick() { CopyGraphFromWindow(*this); }

void TfrmMain::mm_OpenClick() { OpenFromWindow(*this); }

void TfrmMain::mm_AboutClick() { ShowAboutWindow(this); }

void TfrmMain::Button2Click() { SaveScreenPicture(this, SaveDialog1); }

void TfrmMain::sb_SintezChange() {
  labState.walshStep = sb_Sintez->value();
  {
    const std::unique_ptr<Canvas> canvas = DrawOnSurface();
    canvas->SetFrameLog(&readout_->Log());
    WorkData* model = readout_->Data().model.get();
    if (!model || !model->DrawStep(*canvas, labState, labState.walshStep)) return;
  }
  readout_->PictureChanged();
  Present(surface_.TakeChanged());
}
