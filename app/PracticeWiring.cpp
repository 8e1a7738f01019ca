/*
 * Ties the practice pane to the main window: creates the pane and its checkable toolbar button,
 * and hands the pane an adapter for reaching the window's commit, redraw and picture code. A
 * click, F6 and a requested variant all go through one toggle function, which changes visibility
 * and then has the window lay itself out again. The pane's own hidden flag is the shared state
 * that the width and drawing functions read.
 */
#include "app/PracticeWiring.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "app/ExportCommands.h"
#include "app/MainWindow.h"
#include "cli/CommandLine.h"
#include "core/ErrorDisplay.h"
#include "core/TranslatedText.h"
#include "explore/Keyboard.h"
#include "explore/Readout.h"
#include "export/LabExport.h"
#include "panel/ParameterPanel.h"
#include "practice/PracticePane.h"
#include "state/CellLayout.h"
#include "state/LabState.h"

namespace {

constexpr int kGap = 5;  // between the pane, the panel and the window's edge

// Owned by the pane and holding only a reference to the window, which is also the pane's parent.
class WindowPractice : public PracticeHost {
 public:
  explicit WindowPractice(TfrmMain& window) : window_(window) {}

  // Packs the work and settings into a CommandLine and commits them by the command line's own
  // route, so a step and an option obey the same rules. Setting texts are passed on unparsed, in
  // the order given.
  QString Apply(int work, const std::vector<StepSetting>& settings, QStringList& notes) override {
    CommandLine options;
    options.work = work;
    for (const StepSetting& s : settings)
      options.sets.emplace_back(QString::fromStdString(s.name), s.text);
    return ApplyCommandLine(window_, options, &notes);
  }
  const WorkData* Model() const override { return window_.Readout().Data().model.get(); }
  QImage GraphPicture() override {
    return RenderPicture(
        {window_.width(), window_.height(), window_.devicePixelRatioF(), window_.font()});
  }
  ParameterPanel& Panel() override { return *window_.Panel; }
  void Redraw() override { window_.RedrawLab(); }

 private:
  TfrmMain& window_;
};

// The button's picture: a short list with ticks.
QIcon PracticeIcon() {
  QPixmap picture(32, 32);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::white);
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  p.drawRect(QRectF(5.5, 3.5, 21, 25));
  for (int row = 0; row < 3; ++row) {
    const double y = 10 + 7 * row;
    p.setPen(QPen(QColor(0, 128, 0), 2));
    if (row < 2) p.drawPolyline(QPolygonF({{8, y - 1}, {10, y + 1.5}, {13.5, y - 3}}));
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.drawLine(QPointF(15, y), QPointF(24, y));
  }
  return QIcon(picture);
}

// Looks the button up by object name, so the string must match the one set in AddPracticePane;
// null if no such child exists.
QToolButton* PracticeButton(const TfrmMain& window) {
  return window.ToolBar1->findChild<QToolButton*>(QStringLiteral("tBtn_Practice"));
}

}  // namespace

PracticePane* AddPracticePane(TfrmMain& w) {
  auto* pane = new PracticePane(&w, std::make_unique<WindowPractice>(w));
  pane->setObjectName(QStringLiteral("Practice"));
  pane->hide();

  auto* button = new QToolButton(w.ToolBar1);
  button->setObjectName(QStringLiteral("tBtn_Practice"));
  SetTranslated(button, "toolTip", "PracticePane", QT_TRANSLATE_NOOP("PracticePane", "Ход работы"));
  button->setIcon(PracticeIcon());
  button->setIconSize(QSize(32, 32));
  button->setFixedSize(41, 38);
  button->setAutoRaise(true);
  button->setCheckable(true);
  // Disabled until FollowWorkInPractice finds a work open. The F6 condition below reads this flag,
  // so key and button agree.
  button->setEnabled(false);
  button->setFocusPolicy(Qt::NoFocus);  // leaves the edited field as it is, as the others do
  // indexOf gives -1 for a widget that is not in the row, and the + 1 then puts the button first.
  if (auto* row = qobject_cast<QHBoxLayout*>(w.ToolBar1->layout()))
    row->insertWidget(row->indexOf(w.tBtn_Settings) + 1, button);
  // Connected to clicked rather than toggled, so the setChecked calls elsewhere do not run the
  // toggle again.
  QObject::connect(button, &QToolButton::clicked, &w,
                   [&w] { RunGuarded([&w] { TogglePracticePane(w); }); });

  const QKeySequence toggleKeys(Qt::Key_F6);
  AddShortcut(
      w, toggleKeys, [button] { return button->isEnabled(); }, [button] { button->click(); });
  AddShortcutHint(button, toggleKeys);
  const QKeySequence recordKeys(Qt::CTRL | Qt::Key_R);
  AddShortcut(
      w, recordKeys, [pane] { return pane->isVisible() && pane->RecordButton->isEnabled(); },
      [pane] { pane->RecordButton->click(); });
  AddShortcutHint(pane->RecordButton, recordKeys);
  return pane;
}

int RightColumnsWidth(const TfrmMain& w) {
  int width = labState.panelShown ? ParameterPanel::kWidth : 0;
  // The gap counts only between two shown columns: panel and pane give both widths plus 5, the
  // pane alone just its own. isHidden tells the pane's own setting even while the window is not
  // yet on screen.
  if (w.Practice && !w.Practice->isHidden()) width += (width > 0 ? kGap : 0) + PracticePane::kWidth;
  return width;
}

void PlacePracticePane(TfrmMain& w) {
  if (!w.Practice) return;
  const int panel = labState.panelShown ? ParameterPanel::kWidth + kGap : 0;
  w.Practice->setGeometry(w.width() - kGap - panel - PracticePane::kWidth, 52, PracticePane::kWidth,
                          w.height() - 53);
}

void FollowWorkInPractice(TfrmMain& w) {
  if (!w.Practice) return;
  const bool open = WorkIsOpen(w);
  if (QToolButton* button = PracticeButton(w)) {
    button->setEnabled(open);
    if (!open) button->setChecked(false);
  }
  if (!open) w.Practice->hide();
  w.Practice->FollowWork(open ? labState.labNumber : 0);
}

void TogglePracticePane(TfrmMain& w) {
  if (!w.Practice || !WorkIsOpen(w)) return;
  const bool show = w.Practice->isHidden();
  w.Practice->setVisible(show);
  // A click has already flipped the button, but ShowPracticeVariant arrives here without one, so
  // the check mark is set from the visibility.
  if (QToolButton* button = PracticeButton(w)) button->setChecked(show);
  w.FormResize();  // the graphs give the pane its room, or take it back
}

void DrawPracticeTarget(TfrmMain& w, Canvas& canvas) {
  if (!w.Practice || !w.Practice->Targets().Active()) return;
  // An active target is handled even while the pane is hidden; the last argument tells whether the
  // pane shows.
  w.Practice->Targets().AfterRedraw(canvas, w.Readout().Log(), CellLayoutOf(labState),
                                    w.Readout().Data(), !w.Practice->isHidden());
}

void ShowPracticeVariant(TfrmMain& w, int variant) {
  if (!w.Practice || !WorkIsOpen(w)) return;
  // Only a hidden pane is toggled, since toggling a shown one would close it.
  if (w.Practice->isHidden()) TogglePracticePane(w);
  w.Practice->ChooseVariant(variant);
}
