/*
 * Collects a report on the current work and paints it page by page in points. ShownParameters,
 * MakeProtocolContent and AddJournal fill a ProtocolContent from the panel, the state and the
 * journal; LayOut turns it into drawing operations stored per page, and PaintProtocol replays them
 * on the device. Layout is finished before painting starts, because the footer needs the total
 * page count. LayOut also reads the global labState for graphs and results, so the state must
 * still be the one the content was made from.
 */
#include "export/Protocol.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegion>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "export/ExportChoice.h"
#include "export/ProtocolPages.h"
#include "panel/ParameterPanel.h"
#include "plot/Canvas.h"
#include "plot/PainterCanvas.h"
#include "state/CellLayout.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "state/NumericEntry.h"
#include "works/LabDisplay.h"
#include "works/Registry.h"

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Protocol", text); }

using namespace paged;

// The unit of a parameter whose panel label names none, by what the field stores.
QString UnitOfTarget(const NumericField& field) {
  // What a field stores may depend on the state. Integer fields and fields that store nothing get
  // no unit.
  const std::optional<FieldSlot> slot = TargetOf(field, labState);
  if (!slot || !slot->real) return {};
  struct Unit {
    float LabState::*member;
    const char* unit;
  };
  // Keyed by the state member, so fields storing into the same member share its unit. The texts
  // are only marked for translation here and translated at lookup, so the static table doesn't
  // freeze a language.
  static const Unit units[] = {
      {&LabState::amplitudeE, QT_TRANSLATE_NOOP("Protocol", "В")},
      {&LabState::pulseWidthTi, QT_TRANSLATE_NOOP("Protocol", "мс")},
      {&LabState::startPhase, QT_TRANSLATE_NOOP("Protocol", "град")},
      {&LabState::delayTz, QT_TRANSLATE_NOOP("Protocol", "мс")},
  };
  for (const Unit& u : units)
    if (u.member == slot->real) return Tr(u.unit);
  return {};
}

// One number of a results table as the screen writes it: counts as integers, the rest with
// three decimals and the user's decimal separator.
QString ResultText(double value, const Quantity* quantity) {
  // A whole value counts as a count only if its quantity has an empty unit: 3 without a unit reads
  // "3", while 3 in volts gets three decimals. A null quantity also gets three decimals.
  const bool count = quantity && !*quantity->unit && value == std::floor(value);
  return count ? QString::number(static_cast<long long>(value)) : FormatDecimals(value, 3, false);
}

bool ShownAsZero(double value) {
  // Compares the printed texts, not the numbers, so 0.0004 is zero here because its three decimals
  // show nothing.
  return FormatDecimals(value, 3, false) == FormatDecimals(0, 3, false);
}

// A table with a header line that is repeated at the top of every page it continues on.
void PutTable(Pages& pages, const QStringList& header, const std::vector<QStringList>& rows) {
  const QFont headFont = PointFont(9, true), cellFont = PointFont(9);
  const QFontMetricsF headMetrics(headFont), cellMetrics(cellFont);
  std::vector<double> widths(header.size(), 0);
  for (qsizetype c = 0; c < header.size(); ++c) {
    // The 16 points added to the text include the 8 that drawing leaves free at the right of each
    // cell. A text 70 wide makes a column of 86, and no column is narrower than 60.
    widths[c] = std::max(60.0, headMetrics.horizontalAdvance(header[c]) + 16);
    for (const QStringList& row : rows)
      if (c < row.size())
        widths[c] = std::max(widths[c], cellMetrics.horizontalAdvance(row[c]) + 16);
  }
  const double rowHeight = cellMetrics.height() + 3;
  const double total = [&] {
    double sum = 0;
    for (double w : widths) sum += w;
    return sum;
  }();
  const auto line = [&](const QStringList& cells, const QFont& font, bool head) {
    // The position is fixed now, during layout; the stored operation runs much later, when Y() has
    // moved on.
    const double y = pages.Y();
    const std::vector<double> w = widths;
    // Captures by value, because the operation outlives this function and its locals.
    pages.Add([=](QPainter& p) {
      p.setFont(font);
      double x = kLeft;
      for (qsizetype c = 0; c < cells.size() && c < qsizetype(w.size()); ++c) {
        p.drawText(QRectF(x, y, w[c] - 8, rowHeight), Qt::AlignRight | Qt::AlignVCenter, cells[c]);
        x += w[c];
      }
      p.setPen(QPen(head ? Qt::black : QColor(170, 170, 170), head ? 0.8 : 0.3));
      p.drawLine(QPointF(kLeft, y + rowHeight), QPointF(kLeft + total, y + rowHeight));
      p.setPen(Qt::black);
    });
    pages.Skip(rowHeight);
  };
  // Asks for room for the header and two rows, so that a header doesn't stand alone at the foot of
  // a page.
  pages.Need(3 * rowHeight);
  line(header, headFont, true);
  for (const QStringList& row : rows) {
    // Tested by hand instead of with Need(), because a page break here must be followed by the
    // header.
    if (pages.Y() + rowHeight > pages.Bottom()) {
      pages.NewPage();
      line(header, headFont, true);
    }
    line(row, cellFont, false);
  }
}

void PutResults(Pages& pages, const WorkResults& results, const WorkRow* row) {
  bool any = false;
  // Values with an empty key are not printed, so they don't justify the heading on their own.
  for (const WorkResults::Number& n : results.values)
    if (*n.quantity.key) any = true;
  if (!any && results.tables.empty()) return;
  pages.Heading(QCoreApplication::translate("Protocol", "Результаты"));
  for (const WorkResults::Number& n : results.values)
    if (*n.quantity.key)
      pages.Pair(HeaderOf(n.quantity), ResultText(n.value, &n.quantity), 110, PointFont(10));
  // A work with a step on its panel shows its harmonics up to that step only.
  const bool upToStep = row && row->step.control == WorkStep::Control::PanelStepBar;
  for (const WorkResults::Table& table : results.tables) {
    QStringList header;
    for (qsizetype c = 0; c < table.columns.size(); ++c)
      header << (c < qsizetype(table.quantities.size()) ? HeaderOf(table.quantities[c])
                                                        : table.columns[c]);
    std::vector<QStringList> rows;
    for (const std::vector<double>& values : table.rows) {
      // The first column holds the harmonic's number: with spectrumStep at 3, rows 4 and above are
      // left out.
      if (upToStep && !values.empty() && values[0] > labState.spectrumStep) continue;
      // The index of a column whose printed zero hides the row; a negative index turns this filter
      // off.
      const int key = table.shownWhenNonzero;
      if (key >= 0 && key < int(values.size()) && ShownAsZero(values[key])) continue;
      QStringList cells;
      for (size_t c = 0; c < values.size(); ++c)
        cells << ResultText(values[c],
                            c < table.quantities.size() ? &table.quantities[c] : nullptr);
      rows.push_back(cells);
    }
    // The filters may have removed every row, and a bare header is not printed.
    if (rows.empty()) continue;
    pages.Skip(6);
    PutTable(pages, header, rows);
  }
}

// The recorded steps one after the other: caption, parameters, values, tables, the picture at
// the text width (or lower where it would take most of a page).
void PutRecorded(Pages& pages, const std::vector<ProtocolContent::Recorded>& recorded) {
  const QFont captionFont = PointFont(10, true);
  pages.Heading(QCoreApplication::translate("Protocol", "Ход работы"),
                2 * QFontMetricsF(captionFont).height());
  for (const ProtocolContent::Recorded& step : recorded) {
    // Keeps a caption together with the first lines under it.
    pages.Need(3 * QFontMetricsF(captionFont).height());
    pages.Skip(6);
    pages.Paragraph(step.caption, captionFont);
    pages.Skip(2);
    for (const ProtocolContent::Row& row : step.parameters)
      pages.Pair(row.label, row.value, 240, PointFont(9), 14);
    if (!step.values.empty()) pages.Skip(3);
    for (const ProtocolContent::Row& row : step.values)
      pages.Pair(row.label, row.value, 240, PointFont(10), 14);
    for (const ProtocolContent::Table& table : step.tables) {
      pages.Skip(4);
      PutTable(pages, table.header, table.rows);
    }
    // A step without a picture ends here; the width test also protects the division below.
    if (step.picture.isNull() || step.picture.width() <= 0) continue;
    // The size in logical pixels: 1600 x 900 at ratio 2 counts as 800 x 450, and across a text
    // width of 500 points it becomes 281.25 high.
    const QSizeF size = QSizeF(step.picture.size()) / step.picture.devicePixelRatio();
    double width = pages.Width();
    double height = width * size.height() / size.width();
    const double tallest = 0.55 * (pages.Bottom() - kTop);
    // Both sides shrink by the same factor, which keeps the proportions: with a limit of 385, a
    // picture of 500 x 600 becomes about 321 x 385.
    if (height > tallest) {
      width *= tallest / height;
      height = tallest;
    }
    pages.Skip(4);
    // Must come before Y() is read, because a page break changes the position.
    pages.Need(height);
    const QRectF place(kLeft, pages.Y(), width, height);
    // The copy shares the pixels and keeps them alive until the page is painted.
    const QImage picture = step.picture;
    pages.Add([place, picture](QPainter& p) {
      p.setRenderHint(QPainter::SmoothPixmapTransform);
      p.drawImage(place, picture);
      p.setPen(QPen(QColor(170, 170, 170), 0.5));
      p.setBrush(Qt::NoBrush);
      p.drawRect(place);
    });
    pages.Skip(height);
  }
}

void LayOut(Pages& pages, const ProtocolContent& content, const QFont& drawingFont) {
  pages.Paragraph(content.title, PointFont(14, true));
  // Variant 0 means that none was given, and no line is printed.
  if (content.variant != 0)
    pages.Paragraph(
        QCoreApplication::translate("Protocol", "Вариант № %1").arg(content.variant),
        PointFont(12, true));
  pages.Skip(8);
  const double formX = 120;
  pages.FormLine(QCoreApplication::translate("Protocol", "Дата и время:"),
                 content.when.toString(QStringLiteral("dd.MM.yyyy hh:mm")), formX);
  pages.FormLine(QCoreApplication::translate("Protocol", "ФИО:"), content.student, formX);
  pages.FormLine(QCoreApplication::translate("Protocol", "Группа:"), content.group, formX);
  pages.FormLine(QCoreApplication::translate("Protocol", "Программа:"),
                 QStringLiteral("signallab %1").arg(content.version), formX);

  if (!content.assignment.isEmpty()) {
    pages.Heading(QCoreApplication::translate("Protocol", "Задание"));
    for (const QString& line : content.assignment) pages.Paragraph(line, PointFont(10));
  }

  pages.Heading(QCoreApplication::translate("Protocol", "Параметры"));
  const double valueX = 200;
  for (const ProtocolContent::Section& section : content.parameters) {
    if (!section.heading.isEmpty()) {
      // Room for two lines keeps a section's heading with its first row.
      pages.Need(2 * QFontMetricsF(PointFont(10, true)).height());
      pages.Skip(4);
      pages.Paragraph(section.heading, PointFont(10, true));
    }
    const double indent = section.heading.isEmpty() ? 0 : 14;
    for (const ProtocolContent::Row& row : section.rows)
      pages.Pair(row.label, row.value, valueX, PointFont(10), indent);
  }

  // The graphs are computed for the page's grid; the results are the numbers of the window's
  // own grid, the ones its screen shows (the pixel columns of works 3 to 5 follow the cell).
  const WorkRow* row = RowOfState(labState);
  // Without a known work or a grid there is nothing to compute, and both graphs and results are
  // left out.
  if (row && labState.gridCols > 0 && labState.gridRows > 0) {
    const int cols = labState.gridCols, rows = labState.gridRows;
    const int cellHeight = cols > 1 ? kCellHeightTwoColumns : kCellHeightOneColumn;
    // pixelSize() is -1 for a font set in points, hence the default.
    const int fontPixels = drawingFont.pixelSize() > 0 ? drawingFont.pixelSize() : kDefaultFontSize;
    // Chooses the drawing width so that the font ends up at kLeastTextPoints once the drawing is
    // scaled to the page. With a text width of 500, a font of 16 pixels and a least size of 8
    // points this gives 1000 pixels plus 20; halving 1000 to 500 turns 16 into 8.
    const int width = 20 + static_cast<int>(pages.Width() * fontPixels / kLeastTextPoints);
    // Each gap between rows adds 10 pixels: three rows of 200 come to 63 + 600 + 20 = 683.
    const int height = 63 + rows * cellHeight + 10 * (rows - 1);
    const CellLayout cells = LayOutCells(width, height, 0, cols, rows);
    // One pixel is enough, as this canvas only measures text and nothing is drawn on it.
    QImage measure(1, 1, QImage::Format_RGB32);
    std::shared_ptr<WorkData> graphs, numbers;
    {
      PainterCanvas canvas(measure, width, height, drawingFont);
      graphs = ComputeLab(labState, cells, TextWidthOn(canvas)).model;
      const CellLayout shown = CellLayoutOf(labState);
      // If the window's layout has no usable cells, the results are taken from the page's model
      // instead.
      numbers = shown.cellWidth > 0 && shown.cellHeight > 0
                    ? ComputeLab(labState, shown, TextWidthOn(canvas)).model
                    : graphs;
    }
    if (graphs) {
      // The second argument is one cell's height at page scale plus 6: a cell 200 high in a plot
      // 1000 wide comes to 100 points on a text width of 500.
      pages.Heading(QCoreApplication::translate("Protocol", "Графики"),
                    cells.cellHeight * pages.Width() / cells.plotWidth + 6);
      PutGraphs(pages, graphs, cells, drawingFont, width, height);
    }
    if (numbers) PutResults(pages, numbers->Results(), row);
  }

  if (!content.recorded.empty()) PutRecorded(pages, content.recorded);

  constexpr int kConclusionLines = 8;
  constexpr double kLineGap = 22;
  // Eight lines at 22 points come to 176 points.
  pages.Heading(QCoreApplication::translate("Protocol", "Выводы"), kConclusionLines * kLineGap);
  for (int i = 0; i < kConclusionLines; ++i) {
    pages.Need(kLineGap);
    // The rule lies at the bottom of its slot, which leaves the gap above it free for handwriting.
    const double y = pages.Y() + kLineGap;
    const double right = kLeft + pages.Width();
    pages.Add([=](QPainter& p) {
      p.setPen(QPen(Qt::black, 0.5));
      p.drawLine(QPointF(kLeft, y), QPointF(right, y));
    });
    pages.Skip(kLineGap);
  }
}

}  // namespace

std::vector<ProtocolContent::Section> ShownParameters(const ParameterPanel& panel) {
  // Section 0 has no heading and takes the selectors and the step; the field groups follow it.
  std::vector<ProtocolContent::Section> sections(1);
  // isVisibleTo(&panel) ignores whether the panel itself is shown, so a closed panel still yields
  // its parameters, while controls hidden within it are left out. A null widget counts as hidden.
  const auto shown = [&panel](const QWidget* w) { return w && w->isVisibleTo(&panel); };
  const WorkRow* row = RowOfState(labState);
  if (!row) return {};
  for (const WorkSelector& selector : row->selectors)
    if (shown(panel.Control(selector.name)))
      sections[0].rows.push_back(
          {panel.SelectorCaption(selector.name), panel.SelectorText(selector.name)});
  // This step is read from the state with no panel control to test, unlike the step bar below.
  if (row->step.control == WorkStep::Control::SynthesisBar) {
    QString what = QCoreApplication::translate("Works", row->step.what);
    // Indexing an empty string is not allowed, hence the test.
    if (!what.isEmpty()) what[0] = what[0].toUpper();
    sections[0].rows.push_back({what, QString::number(labState.walshStep)});
  } else if (row->step.control == WorkStep::Control::PanelStepBar && shown(panel.lbl_Step4)) {
    // The label carries the number: "Шаг №3" reads "Шаг №", 3.
    static const QRegularExpression number(QStringLiteral("\\s*\\d+\\s*$"));
    QString label = panel.lbl_Step4->text();
    label.remove(number);
    sections[0].rows.push_back({label, QString::number(labState.spectrumStep)});
  }
  for (std::string_view groupName : row->fieldGroups) {
    ProtocolContent::Section section;
    for (const NumericField* f : FieldsOf(*row)) {
      if (f->group != groupName) continue;
      const NumericEdit* edit = panel.Field(f->name);
      // Also drops a null edit, so the pointer can be used freely below.
      if (!shown(edit)) continue;
      // The group is the field's own box, whatever it is named.
      if (const auto* box = qobject_cast<const QGroupBox*>(edit->parentWidget()))
        section.heading = box->title();
      const QLabel* labelWidget = panel.FieldLabel(f->name);
      QString label = labelWidget ? labelWidget->text() : QString();
      const QString unit = UnitOfTarget(*f);
      // A comma in the label means that it already names a unit. A label "E" whose field stores
      // amplitudeE becomes "E, В", while "E, В" stays as it is.
      if (!label.contains(QLatin1Char(',')) && !unit.isEmpty())
        label += QStringLiteral(", ") + unit;
      // Takes the text as the edit shows it, not the number in the state.
      section.rows.push_back({label, edit->text()});
    }
    if (!section.rows.empty()) sections.push_back(std::move(section));
  }
  // Done last, because the code above relies on index 0 being the section without a heading.
  if (sections[0].rows.empty()) sections.erase(sections.begin());
  return sections;
}

ProtocolContent MakeProtocolContent(const ParameterPanel& panel, const QStringList& assignment,
                                    const QString& student, const QString& group) {
  // variant and recorded keep their defaults here; AddJournal sets them afterwards.
  ProtocolContent content;
  const WorkRow* row = RowOfState(labState);
  content.title = row ? WorkTitle(*row) : QString();
  // The report carries the time its content was gathered, not the time it is painted.
  content.when = QDateTime::currentDateTime();
  content.student = student;
  content.group = group;
  // SIGNALLAB_VERSION must expand to a string literal, as QStringLiteral accepts nothing else.
  content.version = QStringLiteral(SIGNALLAB_VERSION);
  content.assignment = assignment;
  content.parameters = ShownParameters(panel);
  return content;
}

void AddJournal(ProtocolContent& content, const ProtocolJournal& journal) {
  // Replaces the variant and the recorded steps instead of adding to them, so a repeated call
  // doesn't duplicate steps.
  content.variant = journal.variant;
  content.recorded = journal.recorded;
}

QString JournalFileBeside(const QString& protocolFile) {
  const QFileInfo info(protocolFile);
  // completeBaseName() drops only the last suffix: "lab.1.pdf" gives "lab.1.json" in the same
  // folder.
  return info.dir().filePath(info.completeBaseName() + QStringLiteral(".json"));
}

QString ProtocolFileName(const QDate& date) {
  // An empty name means that the state holds no known work.
  if (!RowOfState(labState)) return {};
  return DescriptiveFileName(labState, date, ExportFormat::Pdf);
}

void PaintProtocol(QPagedPaintDevice& device, const ProtocolContent& content,
                   const QFont& drawingFont) {
  QPainter painter(&device);
  // Everything below is in points.
  const double scale = device.logicalDpiX() / 72.0;
  // On a device of 144 dots per inch the scale is 2, so 1190 dots across are 595 points. The page
  // size below is divided by the same factor.
  painter.scale(scale, scale);
  painter.setPen(Qt::black);
  Pages pages(QSizeF(device.width() / scale, device.height() / scale));
  LayOut(pages, content, drawingFont);
  const QFont footFont = PointFont(9);
  for (int i = 0; i < pages.Count(); ++i) {
    // The painter opens on the first page, so a new page is needed only from the second on.
    if (i > 0) device.newPage();
    for (const Pages::Op& op : pages.Page(i)) {
      // Operations change the pen, brush, font and render hints; restoring makes each one start
      // from the same black pen and scale.
      painter.save();
      op(painter);
      painter.restore();
    }
    painter.setFont(footFont);
    const double h = QFontMetricsF(footFont).height();
    painter.drawText(QRectF(kLeft, device.height() / scale - kBottom + 14, pages.Width(), h),
                     Qt::AlignHCenter | Qt::AlignVCenter,
                     QCoreApplication::translate("Protocol", "стр. %1 из %2")
                         .arg(QString::number(i + 1), QString::number(pages.Count())));
  }
}

QByteArray RenderProtocolPdf(const ProtocolContent& content, const QFont& drawingFont) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    // Makes the scale in PaintProtocol 1, so device units are points.
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // With no margins the device covers the whole sheet; the layout keeps its own through kLeft,
    // kTop and kBottom.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(content.title);
    pdf.setCreator(QStringLiteral("signallab %1").arg(content.version));
    // The painter inside ends when this returns and the writer is destroyed with the block, so the
    // PDF is complete before bytes is returned.
    PaintProtocol(pdf, content, drawingFont);
  }
  return bytes;
}
