#pragma once
// "Открыть журнал…": a journal written beside a protocol brought back into the window — its work
// entered, its variant set, every step's parameters applied as choosing the step would (so that
// the pictures are drawn again) and its entries put into the pane's journal with their ticks,
// so that the protocol can be written again.

#include <QString>

class QMenu;
class TfrmMain;

// Adds the menu item after "Открыть…".
void AddOpenJournalItem(TfrmMain& window, QMenu& file);

// Asks for a journal (JSON) in the folder the dialog was last left in and loads it. A refused
// file throws LabError (the handler runs guarded) and changes nothing.
void OpenJournalFromWindow(TfrmMain& window);

// Loads the journal into the window. Everything in the file is checked first: a refused file
// throws LabError and changes nothing. The recorded values stay as the file holds them (the
// check of the teacher recomputes them); values a field kept otherwise are named in one message.
void LoadJournalIntoWindow(TfrmMain& window, const QString& fileName);
