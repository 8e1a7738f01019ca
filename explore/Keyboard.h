#pragma once
// Everything from the keyboard: a shortcut for every action of the toolbar and the menus, shown
// in the action's hint and menu item, and a Tab order that walks the shown panel top to bottom.

#include <QKeySequence>
#include <QString>
#include <functional>

class QScrollBar;
class QWidget;
class ParameterPanel;
class QAction;

// A window-wide shortcut that runs `run` only while `enabled` says its control is enabled.
void AddShortcut(QWidget& window, const QKeySequence& keys, std::function<bool()> enabled,
                 std::function<void()> run);

// Shows the keys in a menu item; the item itself reacts to them only while its menu is open.
void ShowInMenu(QAction* item, const QKeySequence& keys);

// Shows " (<keys>)" after the hint of that control when its tooltip comes up; the control's
// own tooltip text stays as it is. With an empty tooltip the button's text is the hint.
void AddShortcutHint(QWidget* control, const QKeySequence& keys);

// The hint as it is shown: "<hint> (<keys>)".
QString HintWithShortcut(const QString& hint, const QKeySequence& keys);

// Arrow keys step a focused scroll bar by one, PageUp/PageDown by its page, Home/End go to its
// ends. On a horizontal bar Right and Up step forward and PageUp pages forward; on a vertical
// one Down steps forward and PageDown pages forward, as the thumb moves. A focused bar shows a
// focus frame along its edge.
void AddStepBarKeys(QScrollBar* bar);

// Makes the step scroll bars reachable by Tab and chains every focusable control of the panel
// by its place on the panel, top to bottom, then left to right, ending in `last`. Hidden
// controls are passed over by Tab, so one chain serves every work.
void OrderPanelTabs(ParameterPanel& panel, QWidget* last);
