/*
 * Makes the window usable from the keyboard: shortcuts, hints that name them, keys for step bars
 * and the Tab order of the parameter panel. Hints and step bars work through two shared event
 * filters, created on first use and owned by the application, so the application object must exist
 * before controls are registered. A filter returns true when it has dealt with an event and false
 * to let the control handle it as usual.
 */
#include "explore/Keyboard.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/ErrorDisplay.h"
#include "panel/ParameterPanel.h"
#include "state/LabState.h"

namespace {

// Dynamic property that carries a control's keys from AddShortcutHint to the filter; a control
// without it keeps its ordinary tool tip.
const char* const kHintKeys = "shortcutHintKeys";
constexpr int kFocusFrameWidth = 2;  // px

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
    // A button without a tool tip of its own shows its caption instead, for example "Save
    // (Ctrl+S)".
    if (hint.isEmpty())
      if (auto* button = qobject_cast<QAbstractButton*>(control)) hint = button->text();
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                       HintWithShortcut(hint, keys.value<QKeySequence>()), control);
    // Stops the event here, otherwise the control would go on to show its plain tool tip in place
    // of this one.
    return true;
  }
};

// The keys of a focused step bar, and the frame that shows it has the focus (the style draws
// none on a scroll bar).
class StepBarKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* bar = qobject_cast<QScrollBar*>(watched);
    if (!bar) return false;
    if (event->type() == QEvent::Paint && bar->hasFocus()) {
      // Calling event() directly bypasses the event filters; sending the event again would come
      // back here without end. Returning true below keeps the bar from painting a second time over
      // the frame.
      bar->event(event);  // the bar as the style paints it, then the frame over its edge
      QPainter p(bar);
      const QColor colour = bar->palette().color(QPalette::Highlight);
      const QRect r = bar->rect();
      const int w = kFocusFrameWidth;
      p.fillRect(QRect(r.left(), r.top(), r.width(), w), colour);
      // QRect::bottom() is the last row inside the rectangle, hence the + 1: in a bar 20 px high
      // with its top at 0, bottom() is 19 and the strip covers rows 18 and 19. The right edge
      // works the same way.
      p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), colour);
      p.fillRect(QRect(r.left(), r.top(), w, r.height()), colour);
      p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), colour);
      return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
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
        // A vertical bar has its minimum at the top, so Up lowers the value there, while on a
        // horizontal bar Up raises it. Down and the page keys follow the same rule.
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
        // Other keys, Tab among them, go on to the bar, so the focus can still leave it.
        return false;
    }
    // Moves the bar as its own arrows would: the value stays within the range and the usual
    // signals are sent.
    bar->triggerAction(action);
    return true;
  }
};

HintFilter* SharedHintFilter() {
  static HintFilter* filter = new HintFilter(qApp);
  return filter;
}

}  // namespace

// A window-wide shortcut that runs `run` only while `enabled` says the control is enabled.
void AddShortcut(QWidget& window, const QKeySequence& keys, std::function<bool()> enabled,
                 std::function<void()> run) {
  auto* action = new QAction(&window);
  action->setShortcut(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  window.addAction(action);
  // enabled is asked at each key press, not when the shortcut is added. Both functions are copied
  // into the connection, so whatever they refer to must live as long as the window.
  QObject::connect(action, &QAction::triggered, &window, [enabled, run] {
    if (enabled()) RunGuarded(run);
  });
}

// Shows the keys in a menu item; the item itself reacts to them only while its menu is open.
void ShowInMenu(QAction* item, const QKeySequence& keys) {
  item->setShortcut(keys);
  // Were the item's shortcut window-wide too, the same keys added by AddShortcut would be
  // ambiguous and Qt would trigger neither action.
  item->setShortcutContext(Qt::WidgetShortcut);
}

QString HintWithShortcut(const QString& hint, const QKeySequence& keys) {
  return hint + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) +
         QStringLiteral(")");
}

// A repeated call replaces the keys; installing the same filter again does not make it run twice.
void AddShortcutHint(QWidget* control, const QKeySequence& keys) {
  control->setProperty(kHintKeys, QVariant::fromValue(keys));
  control->installEventFilter(SharedHintFilter());
}

void AddStepBarKeys(QScrollBar* bar) {
  static StepBarKeys* keys = new StepBarKeys(qApp);
  // Scroll bars take no focus by default, and key presses reach only the focused widget.
  bar->setFocusPolicy(Qt::StrongFocus);
  bar->installEventFilter(keys);
}

void OrderPanelTabs(ParameterPanel& panel, QWidget* last) {
  // Must come before the search below, which would otherwise pass over the bar for having no focus
  // policy.
  AddStepBarKeys(panel.sb_Step4);

  std::vector<QWidget*> chain;
  for (QWidget* child : panel.findChildren<QWidget*>())
    if (child->focusPolicy() != Qt::NoFocus) chain.push_back(child);  // Tab may stop there later
  // Positions are taken relative to the panel, so controls nested in different containers compare
  // correctly. The row decides first, then the column: (y 10, x 200) comes before (y 40, x 5). The
  // layout must already be in place when this runs.
  auto place = [&panel](const QWidget* c) {
    const QPoint p = c->mapTo(&panel, QPoint(0, 0));
    return std::pair(p.y(), p.x());
  };
  std::stable_sort(chain.begin(), chain.end(),
                   [&](const QWidget* a, const QWidget* b) { return place(a) < place(b); });
  // Appended after sorting, so it closes the chain wherever it stands. Qt links only widgets of
  // the same window.
  if (last) chain.push_back(last);
  // Links neighbours pair by pair; a chain of fewer than two widgets changes nothing.
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}
