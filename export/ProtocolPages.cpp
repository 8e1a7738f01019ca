/*
 * Turns a work's graphs and a caller's layout into numbered A4 pages in two passes. Layout records
 * paint operations in a Pages object, and painting replays them once the number of pages is known.
 * PutGraphsOfState chooses a logical size, computes the model for it and passes both to PutGraphs,
 * which adds one operation for each row of cells. Those operations run later, so they own what
 * they use, and they borrow the global labState while drawing.
 */
#include "export/ProtocolPages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegion>

#include "plot/PainterCanvas.h"
#include "state/LabState.h"
#include "works/LabDisplay.h"
#include "works/WorkData.h"

namespace paged {

// The graphs as the window's cells, laid out for the page: the work's model computed for a grid
// laid out for the page, its view drawn one row of cells at a time, each row whole on a
// page.
void PutGraphs(Pages& pages, const std::shared_ptr<WorkData>& model, const CellLayout& cells,
               const QFont& font, int width, int height) {
  const double scale = pages.Width() / cells.plotWidth;
  for (int r = 0; r < cells.gridRows; ++r) {
    const double rowHeight = cells.cellHeight * scale;
    pages.Need(rowHeight + 6);
    // Read after Need, which may have started a new page and moved the current line to its top.
    const double y = pages.Y();
    // Each cell with the gap on its right, where a value box at its edge may reach.
    QRegion clip;
    for (int c = 0; c < cells.gridCols; ++c)
      clip += QRect(cells.CellLeft(c), cells.CellTop(r), static_cast<int>(cells.cellWidth) + 10,
                    static_cast<int>(cells.cellHeight));
    const int top = cells.CellTop(r);
    // The whole view is drawn again for each row, and the clip lets just that row through.
    // Captures are copies because painting happens after this function returns; the shared pointer
    // keeps the model alive until then.
    pages.Add([=](QPainter& p) {
      p.save();
      // Brings the grid's point (10, top) to (kLeft, y) on the page. The clip is set after the
      // scaling because its rectangles are in the grid's units.
      p.translate(kLeft - 10 * scale, y - top * scale);
      p.scale(scale, scale);
      p.setClipRegion(clip);
      {
        const LabState saved = labState;  // the views note their frames' scales there
        PainterCanvas canvas(p, width, height, font);
        model->Draw(canvas);
        labState = saved;
      }
      p.restore();
    });
    pages.Skip(rowHeight + 6);
  }
}

void PutGraphsOfState(Pages& pages, const LabState& state, const QFont& drawingFont, QSize window) {
  if (state.gridCols <= 0 || state.gridRows <= 0) return;
  const int cols = state.gridCols, rows = state.gridRows;
  const int cellHeight = cols > 1 ? kCellHeightTwoColumns : kCellHeightOneColumn;
  const int fontPixels = drawingFont.pixelSize() > 0 ? drawingFont.pixelSize() : kDefaultFontSize;
  // With a 16 pixel font and 498 points of text width this gives 20 + 498 * 16 / 8 = 1016. Fitting
  // 996 units into 498 points then halves the font to 8 points.
  const int width = window.isValid()
                        ? window.width()
                        : 20 + static_cast<int>(pages.Width() * fontPixels / kLeastTextPoints);
  const int height = window.isValid() ? window.height() : 63 + rows * cellHeight + 10 * (rows - 1);
  const CellLayout cells = LayOutCells(width, height, 0, cols, rows);
  // Nothing is drawn on this image; it gives the canvas a device, so that the model is computed
  // with text widths in the font used for drawing.
  QImage measure(1, 1, QImage::Format_RGB32);
  std::shared_ptr<WorkData> model;
  {
    PainterCanvas canvas(measure, width, height, drawingFont);
    model = ComputeLab(state, cells, TextWidthOn(canvas)).model;
  }
  if (model) PutGraphs(pages, model, cells, drawingFont, width, height);
}

QByteArray RenderPagesPdf(const std::function<void(Pages&)>& layOut, const QString& title) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner block ends the painter and then the writer, which completes the PDF in bytes
    // before they are returned.
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("signallab " SIGNALLAB_VERSION));
    QPainter painter(&pdf);
    const double scale = pdf.logicalDpiX() / 72.0;  // everything below is in points
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    Pages pages(QSizeF(pdf.width() / scale, pdf.height() / scale));
    // All pages must be laid out before the first is painted, since each foot prints the final
    // count.
    layOut(pages);
    const QFont footFont = PointFont(9);
    for (int i = 0; i < pages.Count(); ++i) {
      // The writer starts on its first page, so a call for page 0 would leave a blank sheet in
      // front.
      if (i > 0) pdf.newPage();
      for (const Pages::Op& op : pages.Page(i)) {
        painter.save();
        op(painter);
        painter.restore();
      }
      painter.setFont(footFont);
      const double h = QFontMetricsF(footFont).height();
      painter.drawText(QRectF(kLeft, pdf.height() / scale - kBottom + 14, pages.Width(), h),
                       Qt::AlignHCenter | Qt::AlignVCenter,
                       QCoreApplication::translate("Protocol", "стр. %1 из %2")
                           .arg(QString::number(i + 1), QString::number(pages.Count())));
    }
  }
  return bytes;
}

}  // namespace paged
