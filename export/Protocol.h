#pragma once
// The lab protocol: one A4 document with the work's title, the date and time, every parameter
// as the panel shows it (label with unit, value), the graphs as vectors, and the work's main
// table. Written as PDF, or painted onto a printer.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

#include "export/LabExport.h"

class ParameterPanel;
class QPagedPaintDevice;

struct ProtocolContent {
  struct Row {
    QString label, value;
  };
  QString title;
  QDateTime when;
  std::vector<Row> parameters;
};

// The parameters of the open work as the panel shows them: each field it shows with its label
// and text, and each selector with its caption and chosen item.
std::vector<ProtocolContent::Row> ShownParameters(const ParameterPanel& panel);

// Paints the protocol onto a paged device (a PDF writer or a printer) whose page size is set;
// the graphs are drawn by the work's display at the view's size, scaled to the page width.
void PaintProtocol(QPagedPaintDevice& device, const ProtocolContent& content,
                   const ExportView& view);

// The protocol as an A4 PDF.
QByteArray RenderProtocolPdf(const ProtocolContent& content, const ExportView& view);
