#pragma once
// The lab protocol: an A4 report of the open work to hand in. A header with the work's title, the
// date and time, the student's name and group and the program's version; the assignment as the
// task window words it; every parameter as the panel groups, labels and shows it; the graphs,
// drawn for the page by the work's own view; the work's results in tables with their units; and
// a section for the conclusions with ruled lines. Pages are numbered "стр. N из M".
// Written as PDF, or painted onto a printer.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

class ParameterPanel;
class QPagedPaintDevice;

struct ProtocolContent {
  struct Row {
    QString label, value;
  };
  // A group of the panel: its caption (empty for the selectors above the groups) and its rows.
  struct Section {
    QString heading;
    std::vector<Row> rows;
  };
  QString title;
  QDateTime when;
  QString student, group;  // blank: left to be written in by hand
  QString version;
  QStringList assignment;  // the task window's lines, in its reading order
  std::vector<Section> parameters;

  // A recorded step of the work's assignment, or a graph built from the recorded steps: its
  // caption, its parameters and values as lines, its tables and the picture of its graphs.
  struct Table {
    QStringList header;
    std::vector<QStringList> rows;
  };
  struct Recorded {
    QString caption;
    std::vector<Row> parameters, values;
    std::vector<Table> tables;
    QImage picture;  // null: none
  };
  int variant = 0;                 // the assignment's variant, in the header unless 0
  std::vector<Recorded> recorded;  // in the order of the steps, built graphs after them
};

// What the protocol carries of the work's journal, and the journal written beside it (same
// name, .json) all or none with the PDF; empty json: nothing beside it.
struct ProtocolJournal {
  int variant = 0;
  std::vector<ProtocolContent::Recorded> recorded;
  QByteArray json;
};

// Puts the journal's variant and recorded steps into the content.
void AddJournal(ProtocolContent& content, const ProtocolJournal& journal);

// The journal's file beside a protocol: the same name with .json.
QString JournalFileBeside(const QString& protocolFile);

// The parameters of the open work as the panel shows them: first its selectors (caption, shown
// item) and its step control, then each shown group under its caption with the fields it shows
// (label, with the unit where the label has none, and text).
std::vector<ProtocolContent::Section> ShownParameters(const ParameterPanel& panel);

// Everything the header and the parameter sections show, for the open work at this moment.
ProtocolContent MakeProtocolContent(const ParameterPanel& panel, const QStringList& assignment,
                                    const QString& student, const QString& group);

// The name a protocol of the open work is proposed under: "Работа 4 АМ 2026-12-14.pdf"; empty
// with no work open.
QString ProtocolFileName(const QDate& date);

// Paints the protocol onto a paged device (a PDF writer or a printer) whose page size is set.
// The graphs are computed and drawn by the open work in drawingFont; the results are the ones
// its model computed for them.
void PaintProtocol(QPagedPaintDevice& device, const ProtocolContent& content,
                   const QFont& drawingFont);

// The protocol as an A4 PDF.
QByteArray RenderProtocolPdf(const ProtocolContent& content, const QFont& drawingFont);
