#include "app/WindowShortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "app/MainWindow.h"
#include "explore/Keyboard.h"
#include "state/LabState.h"
#include "works/Registry.h"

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

  // Opening a record written by export, in either mode.
  const QKeySequence openKeys(Qt::CTRL | Qt::Key_O);
  AddShortcut(
      w, openKeys, [&w] { return w.mm_Open->isEnabled(); }, [&w] { w.mm_Open->trigger(); });
  ShowInMenu(w.mm_Open, openKeys);

  // The panel keeps its F8, handled by the window's key handler.
  AddShortcutHint(w.tBtn_Settings, QKeySequence(Qt::Key_F8));
  ShowInMenu(w.mm_Settings, QKeySequence(Qt::Key_F8));
}

