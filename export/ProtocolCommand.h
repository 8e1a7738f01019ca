#pragma once
// "Протокол…" as a person runs it: who hands it in, where it goes, then the file and the print
// dialog. Every question goes through Ui(), so tests answer them.

#include <QFont>
#include <QString>
#include <QStringList>

class ParameterPanel;
class QWidget;
struct ProtocolJournal;

// Asks for the student's name and group (filled in with the ones remembered, and remembered
// again as confirmed), then for a file name (proposed: ProtocolFileName in the folder of the last
// protocol; a name without extension gets .pdf), asks before an existing file is replaced,
// writes the protocol of the open work, says where it went and offers the print dialog where a
// printer exists. Returns the file written, or empty when nothing was (no work open, a question
// cancelled). A failure throws LabError and leaves an existing file as it was. With recorded
// steps the protocol shows them, and the journal is written beside it (same name, .json), both
// or neither.
QString SaveProtocol(QWidget* owner, const ParameterPanel& panel, const QStringList& assignment,
                     const QFont& drawingFont, const ProtocolJournal* journal = nullptr);
