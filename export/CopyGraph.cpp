/*
 * Packs the graph as an image and as SVG into one set of mime data, so the pasting program can
 * pick either, and puts it on the clipboard.
 */
#include "export/CopyGraph.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "core/ErrorDisplay.h"

std::unique_ptr<QMimeData> GraphMimeData(const ExportView& view) {
  auto data = std::make_unique<QMimeData>();
  data->setImageData(RenderPicture(view));
  data->setData(QString::fromLatin1(kSvgMimeType), RenderExport(ExportFormat::Svg, view));
  return data;
}

void CopyGraphToClipboard(const ExportView& view) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard)
    throw LabError(QCoreApplication::translate("FileError", "Буфер обмена недоступен."));
  // The clipboard takes ownership, hence release().
  clipboard->setMimeData(GraphMimeData(view).release());
}
