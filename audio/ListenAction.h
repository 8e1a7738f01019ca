#pragma once
// "Прослушать сигнал": a toolbar button and a menu item (F5) that play about two seconds of the
// open work's signal, and stop it when pressed again. Enabled while a work is open.

class TfrmMain;

void InstallListening(TfrmMain& window);
