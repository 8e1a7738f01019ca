#include "explore/Keyboard.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/ErrorDisplay.h"
#include "app/MainWindow.h"
#include "state/LabState.h"
#include "state/ParameterPanel.h"

namespace {

const char* const kHintKeys = "shortcutHintKeys";

// Shows a control's hint with its shortcut appended; one filter serves all controls.
class HintFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    auto* control = qobject_cast<QWidget*>(watched);
    const QVariant keys = watched->property(kHintKeys);
    if (!control || !keys.isValid()) return false;
    QString hint = control->toolTip();
    if (hint.isEmpty())
      if (auto* button = qobject_cast<QAbstractButton*>(control)) hint = button->text();
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       HintWithShortcut(hint, keys.value<QKeySequence>()), control);
    return true;
  }
};

// The keys of a focused step bar.
class StepBarKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (!bar || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool vertical = bar->orientation() == Qt::Vertical;
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (key->key()) {
      case Qt::Key_Right:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
      case Qt::Key_Left:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
      case Qt::Key_Up:
        action =
            vertical ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
        break;
      case Qt::Key_Down:
        action =
            vertical ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub;
        break;
      case Qt::Key_PageUp:
        action = vertical ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd;
        break;
      case Qt::Key_PageDown:
        action = vertical ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub;
        break;
      case Qt::Key_Home:
        action = QAbstractSlider::SliderToMinimum;
        break;
      case Qt::Key_End:
        action = QAbstractSlider::SliderToMaximum;
        break;
      default:
        return false;
    }
    bar->triggerAction(action);
    return true;
  }
};

HintFilter* SharedHintFilter() {
  static HintFilter* filter = new HintFilter(qApp);
  return filter;
}

// A window-wide shortcut that runs `run` only while `enabled` says the control is enabled.
void AddShortcut(TfrmMain& window, const QKeySequence& keys, std::function<bool()> enabled,
                 std::function<void()> run) {
  auto* action = new QAction(&window);
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  window.addAction(action);
  QObject::connect(action, &QAction::triggered, &window, [enabled, run] {
    if (enabled()) RunGuarded(run);
  });
}

// Shows the keys in a menu item; the item itself reacts to them only while its menu is open.
void ShowInMenu(QAction* item, const QKeySequence& keys) {
  item->setShortcut(keys);
  item->setShortcutContext(Qt::WidgetShortcut);
}

}  // namespace

QString HintWithShortcut(const QString& hint, const QKeySequence& keys) {
  return hint + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) +
         QStringLiteral(")");
}

void AddShortcutHint(QWidget* control, const QKeySequence& keys) {
  control->setProperty(kHintKeys, QVariant::fromValue(keys));
  control->installEventFilter(SharedHintFilter());
}

void InstallShortcuts(TfrmMain& w) {
  // The work menu, from the toolbar button's place.
  const QKeySequence labsKeys(Qt::CTRL | Qt::Key_L);
  AddShortcut(
      w, labsKeys, [&w] { return w.tBtn_Labs->isEnabled() && w.tBtn_Labs->isVisible(); },
      [&w] {
        const QList<QAction*> items = w.PM1->actions();
        w.PM1->popup(w.tBtn_Labs->mapToGlobal(QPoint(0, w.tBtn_Labs->height())),
                     items.isEmpty() ? nullptr : items.first());
      });
  AddShortcutHint(w.tBtn_Labs, labsKeys);

  // Each work, while the work menu is enabled.
  void (TfrmMain::*entries[5])() = {&TfrmMain::pm_Lab1Click, &TfrmMain::pm_Lab2Click,
                                    &TfrmMain::pm_Lab3Click, &TfrmMain::pm_Lab3_1Click,
                                    &TfrmMain::Lab4Click};
  const QList<QAction*> pmItems = w.PM1->actions();
  const QList<QAction*> vlabItems = w.Vlab->menu()->actions();
  for (int i = 0; i < 5; ++i) {
    const QKeySequence keys(Qt::CTRL | (Qt::Key_1 + i));
    auto entry = entries[i];
    AddShortcut(
        w, keys, [&w] { return w.Vlab->isEnabled() && w.tBtn_Labs->isEnabled(); },
        [&w, entry] { (w.*entry)(); });
    if (i < pmItems.size()) ShowInMenu(pmItems[i], keys);
    if (i < vlabItems.size()) ShowInMenu(vlabItems[i], keys);
  }

  // Buttons: a click on a disabled button does nothing, exactly like the shortcut should.
  const struct {
    QAbstractButton* button;
    QKeySequence keys;
  } buttons[] = {{w.ToolButton2, QKeySequence(Qt::Key_F1)},
                 {w.tBtn_Back, QKeySequence(Qt::Key_Escape)},
                 {w.Button2, QKeySequence(Qt::CTRL | Qt::Key_S)}};
  for (const auto& [button, keys] : buttons) {
    QAbstractButton* b = button;
    AddShortcut(
        w, keys, [b] { return b->isEnabled(); }, [b] { b->click(); });
    AddShortcutHint(b, keys);
  }
  ShowInMenu(w.mm_Back, QKeySequence(Qt::Key_Escape));

  // Ending the program: the menu item is enabled in both modes.
  const QKeySequence exitKeys(Qt::CTRL | Qt::Key_Q);
  AddShortcut(
      w, exitKeys, [&w] { return w.mm_Exit->isEnabled(); }, [&w] { w.mm_ExitClick(); });
  ShowInMenu(w.mm_Exit, exitKeys);
  AddShortcutHint(w.tBtn_Exit, exitKeys);

  // Export and protocol, available as their menu items are: once a work has been drawn.
  const struct {
    QAction* item;
    QKeySequence keys;
  } drawnItems[] = {{w.mm_Export, QKeySequence(Qt::CTRL | Qt::Key_E)},
                    {w.mm_Protocol, QKeySequence(Qt::CTRL | Qt::Key_P)}};
  for (const auto& [item, keys] : drawnItems) {
    if (!item) continue;
    QAction* a = item;
    AddShortcut(
        w, keys, [] { return labState.signalCode != 0; },
        [a] {
          a->setEnabled(true);  // as the menu shows it now
          a->trigger();
        });
    ShowInMenu(a, keys);
  }

  // The panel keeps its F8, handled by the window's key handler.
  AddShortcutHint(w.tBtn_Settings, QKeySequence(Qt::Key_F8));
  ShowInMenu(w.mm_Settings, QKeySequence(Qt::Key_F8));
}

void AddStepBarKeys(QScrollBar* bar) {
  static StepBarKeys* keys = new StepBarKeys(qApp);
  bar->setFocusPolicy(Qt::StrongFocus);
  bar->installEventFilter(keys);
}

void OrderPanelTabs(ParameterPanel& panel, QWidget* last) {
  AddStepBarKeys(panel.sb_Step4);

  std::vector<QWidget*> chain;
  for (QWidget* child : panel.findChildren<QWidget*>())
    if (child->focusPolicy() & Qt::TabFocus) chain.push_back(child);
  auto place = [&panel](const QWidget* c) {
    const QPoint p = c->mapTo(&panel, QPoint(0, 0));
    return std::pair(p.y(), p.x());
  };
  std::stable_sort(chain.begin(), chain.end(),
                   [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
  if (last) chain.push_back(last);
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}
