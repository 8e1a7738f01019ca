#include "app/WindowShortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "app/MainWindow.h"
#include "explore/Keyboard.h"
#include "state/LabState.h"
#include "works/Registry.h"

namespace {

// Sees the window's keys before a focused control can claim them as its own (a line edit claims
// the keys it edits with): such a claim is refused for every key one of the window's shortcuts
// has, so the shortcut runs. Ctrl+C over a field's selected text stays the field's copy.
class WindowKeysFirst : public QObject {
 public:
  explicit WindowKeysFirst(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == &window_ || widget->window() != &window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy))
      if (auto* field = qobject_cast<QLineEdit*>(widget); field && field->hasSelectedText())
        return false;
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : window_.actions())
      if (action->shortcut() == pressed) {
        event->ignore();  // not the control's: the window's shortcut takes it
        return true;
      }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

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
  const QList<QAction*> pmItems = w.PM1->actions();
  const QList<QAction*> vlabItems = w.Vlab->menu()->actions();
  for (const WorkRow& row : Works()) {
    const int i = row.number - 1;
    const QKeySequence keys(Qt::CTRL | (Qt::Key_1 + i));
    const int work = row.number;
    AddShortcut(
        w, keys, [&w] { return w.Vlab->isEnabled() && w.tBtn_Labs->isEnabled(); },
        [&w, work] { w.EnterWork(work); });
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

  // Export, protocol and copying, available as their menu items are: while a work is open.
  const struct {
    QAction* item;
    QKeySequence keys;
  } workItems[] = {{w.mm_Export, QKeySequence(Qt::CTRL | Qt::Key_E)},
                   {w.mm_Protocol, QKeySequence(Qt::CTRL | Qt::Key_P)},
                   {w.mm_CopyGraph, QKeySequence(QKeySequence::Copy)}};
  for (const auto& [item, keys] : workItems) {
    if (!item) continue;
    QAction* a = item;
    AddShortcut(
        w, keys, [a] { return a->isEnabled(); }, [a] { a->trigger(); });
    ShowInMenu(a, keys);
  }

  // A focused field would take some of these keys for its own editing (Ctrl+E moves to the end
  // of the line on some desktops): the window's keys come first, except a copy of the text
  // selected in the field.
  qApp->installEventFilter(new WindowKeysFirst(w));
  // Opening a record written by export, in either mode.
  const QKeySequence openKeys(Qt::CTRL | Qt::Key_O);
  AddShortcut(
      w, openKeys, [&w] { return w.mm_Open->isEnabled(); }, [&w] { w.mm_Open->trigger(); });
  ShowInMenu(w.mm_Open, openKeys);

  // The panel keeps its F8, handled by the window's key handler.
  AddShortcutHint(w.tBtn_Settings, QKeySequence(Qt::Key_F8));
  ShowInMenu(w.mm_Settings, QKeySequence(Qt::Key_F8));
}

