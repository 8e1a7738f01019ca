#pragma once
// The window's "Экспорт…" and "Протокол…": a name from the save dialog, then the file written
// by export/. A failure throws LabError (the handlers run guarded) and leaves any existing file
// as it was.

#include <QString>

class TfrmMain;

// The save dialog's memory for the two commands.
struct ExportDialogState {
  QString exportName = QStringLiteral("lab.png");
  QString protocolName = QStringLiteral("protocol.pdf");
};

// Asks for a name offering PNG, SVG, PDF, CSV and JSON and writes the open work in the format of
// the name's extension (a bare name gets .png) at the window's drawing size and pixel ratio.
void ExportFromWindow(TfrmMain& window, ExportDialogState& dialog);

// Writes the protocol of the open work (SaveProtocol, export/ProtocolCommand.h) with the
// assignment of its task window.
void ProtocolFromWindow(TfrmMain& window, ExportDialogState& dialog);
