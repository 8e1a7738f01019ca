#include "export/Protocol.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "export/LabRecord.h"
#include "panel/ParameterPanel.h"
#include "plot/NullCanvas.h"
#include "plot/PainterCanvas.h"
#include "state/LabState.h"
#include "state/NumericEntry.h"
#include "works/LabDisplay.h"
#include "works/Registry.h"

namespace {

constexpr double kMargin = 40;  // points

// Writes lines top to bottom, starting a new page where the next line does not fit.
class PageWriter {
 public:
  PageWriter(QPagedPaintDevice& device, QPainter& painter, double pageWidth, double pageHeight)
      : device_(device), painter_(painter), width_(pageWidth), height_(pageHeight) {}

  double Width() const { return width_ - 2 * kMargin; }
  // The height between the top and bottom margins of a page.
  double TextHeight() const { return height_ - 2 * kMargin; }
  double Left() const { return kMargin; }
  double Y() const { return y_; }

  // Room for height points below the current line, on a new page if need be.
  void Need(double height) {
    if (y_ + height <= height_ - kMargin) return;
    device_.newPage();
    y_ = kMargin;
  }
  void Skip(double height) { y_ += height; }

  void Text(const QString& text, const QFont& font, double x = 0) {
    painter_.setFont(font);
    const double lineHeight = QFontMetricsF(font).height();
    Need(lineHeight);
    painter_.drawText(QPointF(kMargin + x, y_ + lineHeight * 0.8), text);
    y_ += lineHeight;
  }
  // A text broken into lines at word boundaries to fit the text width.
  void Paragraph(const QString& text, const QFont& font) {
    painter_.setFont(font);
    const QRectF box =
        QFontMetricsF(font).boundingRect(QRectF(0, 0, Width(), 10000), Qt::TextWordWrap, text);
    Need(box.height());
    painter_.drawText(QRectF(kMargin, y_, Width(), box.height()), Qt::TextWordWrap, text);
    y_ += box.height();
  }
  // Several texts on one line at the given offsets.
  void Row(const QStringList& cells, const std::vector<double>& offsets, const QFont& font) {
    painter_.setFont(font);
    const double lineHeight = QFontMetricsF(font).height();
    Need(lineHeight);
    for (int i = 0; i < cells.size() && i < static_cast<int>(offsets.size()); ++i)
      painter_.drawText(QPointF(kMargin + offsets[i], y_ + lineHeight * 0.8), cells[i]);
    y_ += lineHeight;
  }

 private:
  QPagedPaintDevice& device_;
  QPainter& painter_;
  double width_, height_;
  double y_ = kMargin;
};

// Sizes in pixels of the painter's space, which is in points: a point size would be scaled
// by the device's resolution and then once more by the painter.
QFont PointFont(int points, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(points);
  font.setBold(bold);
  return font;
}

}  // namespace

std::vector<ProtocolContent::Row> ShownParameters(const ParameterPanel& panel) {
  std::vector<ProtocolContent::Row> rows;
  const auto shown = [&panel](const QWidget* w) { return w && w->isVisibleTo(&panel); };
  const WorkRow* row = RowOfState(labState);
  if (row)
    for (const WorkSelector& selector : row->selectors)
      if (shown(panel.Control(selector.name)))
        rows.push_back({panel.SelectorCaption(selector.name), panel.SelectorText(selector.name)});
  for (const NumericField& f : NumericFields()) {
    const NumericEdit* edit = panel.Field(f.name);
    if (!shown(edit)) continue;
    const QLabel* label = panel.FieldLabel(f.name);
    rows.push_back({label ? label->text() : QString(), edit->text()});
  }
  if (row && row->step.control == WorkStep::Control::PanelStepBar && shown(panel.lbl_Step4))
    rows.push_back({panel.lbl_Step4->text(), QString()});
  return rows;
}

void PaintProtocol(QPagedPaintDevice& device, const ProtocolContent& content,
                   const ExportView& view) {
  QPainter painter(&device);
  // Everything below is in points.
  const double scale = device.logicalDpiX() / 72.0;
  painter.scale(scale, scale);
  PageWriter page(device, painter, device.width() / scale, device.height() / scale);
  painter.setPen(Qt::black);

  page.Paragraph(content.title, PointFont(14, true));
  page.Text(QCoreApplication::translate("Protocol", "Дата: %1")
                .arg(content.when.toString(QStringLiteral("dd.MM.yyyy hh:mm"))),
            PointFont(10));
  page.Skip(8);
  page.Text(QCoreApplication::translate("Protocol", "Параметры"), PointFont(11, true));
  for (const ProtocolContent::Row& row : content.parameters)
    page.Row({row.label, row.value}, {10, 200}, PointFont(10));
  page.Skip(10);

  // The graphs as the window draws them, as vectors, scaled to the text width, or smaller where
  // a tall window would otherwise run past the page: every cell stays whole on one page.
  const double graphScale = std::min(page.Width() / view.width, page.TextHeight() / view.height);
  const double graphHeight = view.height * graphScale;
  page.Need(graphHeight);
  painter.save();
  painter.translate(page.Left(), page.Y());
  painter.scale(graphScale, graphScale);
  painter.setClipRect(QRect(0, 0, view.width, view.height));
  LabData data;
  {
    PainterCanvas canvas(painter, view.width, view.height, view.font);
    DrawLab(canvas, &data);
  }
  painter.restore();
  page.Skip(graphHeight + 12);

  // The main table.
  const LabRecord record = MakeLabRecord(data, labState);
  if (!record.tables.empty()) {
    const LabRecord::Table& table = record.tables.front();
    std::vector<double> offsets;
    for (int i = 0; i < table.columns.size(); ++i) offsets.push_back(10 + 95.0 * i);
    page.Text(QCoreApplication::translate("Protocol", "Таблица"), PointFont(11, true));
    page.Row(table.columns, offsets, PointFont(9, true));
    for (const std::vector<double>& values : table.rows) {
      QStringList cells;
      for (double v : values) cells << FormatNumber(v);
      page.Row(cells, offsets, PointFont(9));
    }
  }
}

QByteArray RenderProtocolPdf(const ProtocolContent& content, const ExportView& view) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(content.title);
    PaintProtocol(pdf, content, view);
  }
  return bytes;
}
