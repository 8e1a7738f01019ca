#pragma once
// The window's "Экспорт…", "Протокол…" and "Копировать график": a name from the save dialog,
// then the file written by export/, or the picture put on the clipboard. A failure throws
// LabError (the handlers run guarded) and leaves any existing file as it was.

#include <QString>

class TfrmMain;

// The save dialog's memory for the two commands.
struct ExportDialogState {
  QString exportType;  // the file type chosen last (empty: PNG)
  QString protocolName = QStringLiteral("protocol.pdf");
};

// The export dialog, titled "Экспорт", offering a type per format and proposing a name that says
// what the file holds (work, short title, date) in the folder of the last export; a name typed
// without extension gets that of the chosen type. An existing file is replaced only after a Yes.
// Writes the open work's graph area at the window's drawing size and pixel ratio.
void ExportFromWindow(TfrmMain& window, ExportDialogState& dialog);

// Writes the protocol of the open work (SaveProtocol, export/ProtocolCommand.h) with the
// assignment of its task window.
void ProtocolFromWindow(TfrmMain& window, ExportDialogState& dialog);

// "Копировать график": the open work's graph area on the clipboard, as a picture and as SVG.
void CopyGraphFromWindow(TfrmMain& window);

// Whether a work is open (the window is in its work mode).
bool WorkIsOpen(const TfrmMain& window);
// Enables export, protocol and copying while a work is open and disables them otherwise; the
// window calls it whenever a work is entered or left.
void EnableWorkCommands(TfrmMain& window);
