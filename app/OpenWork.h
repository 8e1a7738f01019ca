#pragma once
// "Открыть…": a record written by export (JSON) brought back into the window — its work entered
// and its parameters committed through the panel's own fields and selectors, then one redraw.

#include <QString>

class TfrmMain;

// Asks for a JSON file in the folder the dialog was last left in and loads it. A refused file
// throws LabError (the handler runs guarded) and changes nothing.
void OpenFromWindow(TfrmMain& window);

// Loads the record into the window: the open work is left without a question, the record's
// work entered, its selectors and fields committed; the panel stays shown or hidden as it was.
// Everything in the file is checked first: a refused file throws LabError and changes nothing.
// Values used otherwise than written (kept at a field's limit, cut to its width) are named in
// one message.
void LoadIntoWindow(TfrmMain& window, const QString& fileName);
