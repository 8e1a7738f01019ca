#pragma once
// The main window's keys: a shortcut for every action of the toolbar and the menus, shown in
// the action's hint and menu item.

class TfrmMain;

// Adds the window's shortcuts. Each does what its button or menu item does and nothing while
// that button or item is disabled.
void InstallShortcuts(TfrmMain& window);
