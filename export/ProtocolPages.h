#pragma once
// The A4 pages of the protocol and of the handouts: a report laid out into pages of paint
// operations in points, so that every page can say how many there are, and the graphs of a work
// drawn onto them by the work's own view.

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "state/CellLayout.h"

class WorkData;
struct LabState;

namespace paged {

// The page in points: A4 with margins wide enough for a binder's holes on the left.
constexpr double kLeft = 57, kRight = 40, kTop = 40, kBottom = 50;
constexpr double kSectionGap = 10;

// The graphs are laid out for the page at a logical width that sets the window font's pixels at
// this size or larger on the text width of A4.
constexpr double kLeastTextPoints = 8;
constexpr int kCellHeightOneColumn = 250;
constexpr int kCellHeightTwoColumns = 240;

// Sizes in pixels of the painter's space, which is in points: a point size would be scaled by
// the device's resolution and then once more by the painter.
inline QFont PointFont(double points, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(std::lround(points)));
  font.setBold(bold);
  return font;
}

// Lays the protocol out into pages of paint operations, so that every page can say how many
// there are.
class Pages {
 public:
  using Op = std::function<void(QPainter&)>;

  explicit Pages(QSizeF page) : page_(page) { NewPage(); }

  double Width() const { return page_.width() - kLeft - kRight; }
  double Bottom() const { return page_.height() - kBottom; }
  double Y() const { return y_; }
  int Count() const { return static_cast<int>(pages_.size()); }
  const std::vector<Op>& Page(int i) const { return pages_[i]; }

  void NewPage() {
    pages_.emplace_back();
    y_ = kTop;
  }
  // Room for height points below the current line, on a new page if need be.
  void Need(double height) {
    if (y_ + height > Bottom() && y_ > kTop) NewPage();
  }
  void Skip(double height) { y_ += height; }
  void Add(Op op) { pages_.back().push_back(std::move(op)); }

  // A text broken into lines at word boundaries to fit the width, indented by x.
  void Paragraph(const QString& text, const QFont& font, double x = 0) {
    const QRectF box =
        QFontMetricsF(font).boundingRect(QRectF(0, 0, Width() - x, 100000), Qt::TextWordWrap, text);
    Need(box.height());
    const QRectF place(kLeft + x, y_, Width() - x, box.height());
    Add([=](QPainter& p) {
      p.setFont(font);
      p.drawText(place, Qt::TextWordWrap, text);
    });
    y_ += box.height();
  }
  // A section's heading, kept on one page with the first `keep` points of what follows.
  void Heading(const QString& text, double keep = 0) {
    const double h = QFontMetricsF(PointFont(12, true)).height();
    Need(kSectionGap + h + 3 + std::max(keep, 2 * h));  // never alone at the foot of a page
    Skip(kSectionGap);
    Paragraph(text, PointFont(12, true));
    Skip(3);
  }
  // A label and its value on one line, the values of a block lined up at valueX.
  void Pair(const QString& label, const QString& value, double valueX, const QFont& font,
            double indent = 0) {
    const double h = QFontMetricsF(font).height();
    Need(h);
    const double y = y_, width = Width();
    Add([=](QPainter& p) {
      p.setFont(font);
      p.drawText(QRectF(kLeft + indent, y, valueX - indent - 6, h),
                 Qt::AlignLeft | Qt::AlignVCenter, label);
      p.drawText(QRectF(kLeft + valueX, y, width - valueX, h), Qt::AlignLeft | Qt::AlignVCenter,
                 value);
    });
    y_ += h;
  }
  // A label with a line to write on, or with its value standing on that line.
  void FormLine(const QString& label, const QString& value, double valueX) {
    const QFont font = PointFont(10);
    const double h = QFontMetricsF(font).height() + 4;
    Need(h);
    const double y = y_;
    const double right = kLeft + Width();
    Add([=](QPainter& p) {
      p.setFont(font);
      p.drawText(QRectF(kLeft, y, valueX, h), Qt::AlignLeft | Qt::AlignBottom, label);
      p.drawText(QRectF(kLeft + valueX + 2, y, right - kLeft - valueX, h - 1),
                 Qt::AlignLeft | Qt::AlignBottom, value);
      p.setPen(QPen(Qt::black, 0.5));
      p.drawLine(QPointF(kLeft + valueX, y + h + 1), QPointF(right, y + h + 1));
    });
    y_ += h + 4;
  }

 private:
  QSizeF page_;
  std::vector<std::vector<Op>> pages_;
  double y_ = kTop;
};

// The graphs as the window's cells, laid out for the page: the work's model computed for a grid
// laid out for the page, its view drawn one row of cells at a time, each row whole on a
// page.
void PutGraphs(Pages& pages, const std::shared_ptr<WorkData>& model, const CellLayout& cells,
               const QFont& font, int width, int height);

// The graphs of the state's work laid out for the page's width (the grid of the state, cells
// high enough to read) and put onto the pages; nothing for a state without a work. With a
// window size, the graphs are those of a window of that size scaled to the page: the works
// whose axes follow the plot area show what that window shows.
void PutGraphsOfState(Pages& pages, const LabState& state, const QFont& drawingFont,
                      QSize window = {});

// An A4 PDF of the pages `layOut` fills, each page numbered "стр. N из M" at its foot.
QByteArray RenderPagesPdf(const std::function<void(Pages&)>& layOut, const QString& title);

}  // namespace paged
