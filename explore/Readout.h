#pragma once
// The value under the mouse: a small label next to the cursor with the cursor's position in the
// axis units of the cell below it, or, near a spectral line, a coefficient or a sample, the
// name and value of that point. Painted over the window's picture, never into it; reading it
// costs no redraw.

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "plot/FrameLog.h"
#include "state/CellLayout.h"
#include "works/LabDisplay.h"

class QPainter;
class QWidget;

// A named point of a drawn cell: a line from `baseY` up or down to `at`, a single point, or an
// area named wherever the pointer is inside it.
struct MarkedPoint {
  QPoint at;
  std::optional<int> baseY;  // set for a spectral line
  QString text;
  std::optional<QRect> area;  // set for an area; `at` is then its centre
};

struct Reading {
  QString text;
  QRect keepClear;  // what the label must not cover: the point, or the whole line
};

// "t = 0,231 мс, U = 0,62 В": the position in the cell's axis units with its axis captions,
// to as many decimals as one pixel of the axis resolves (at most the axes' three), with the
// screen's decimal separator.
QString CellReadingText(const FrameRecord& frame, QPoint pixel);

// The reading at a pixel: the nearest marked point within a few pixels, else the marked area
// under it, else the position in the cell under it; nothing outside the cells.
std::optional<Reading> ReadAt(const FrameLog& log, std::span<const MarkedPoint> marks,
                              QPoint pixel);

// Where a label of that size goes: next to the cursor, inside bounds, clear of keepClear and
// of the cursor.
QRect PlaceLabel(QSize size, QPoint cursor, const QRect& keepClear, const QRect& bounds);

// The part of the window where the graphs are seen: the window less the visible controls that
// stand over it (toolbar, panel, scroll bar), as the largest rectangle that still holds `at`.
QRect VisibleGraphArea(const QWidget& window, QPoint at);

// Tracks the mouse over the window and paints the label in the window's paint event. The label
// goes as soon as the pointer is over no graph: over a control of the window (the panel, the
// scroll bar, the toolbar), outside the window, or after the work changed; it stays inside the
// part of the window no control covers.
class ReadoutOverlay : public QObject {
 public:
  explicit ReadoutOverlay(QWidget* window);

  // The frames the window's displays record into, and the numbers they fill in.
  FrameLog& Log() { return log_; }
  LabData& Data() { return data_; }
  const LabData& Data() const { return data_; }
  // After a redraw: reads again. The named points are taken from the frames and numbers when a
  // reading first needs them, not on every redraw.
  void PictureChanged();
  void SetMarks(std::vector<MarkedPoint> marks) {
    marks_ = std::move(marks);
    marksStale_ = false;
  }
  // A line shown under every reading (empty: none).
  void SetNote(const QString& note);

  // Reads again at the last mouse position (after a redraw changed the picture).
  void Refresh();
  // Paints the label, if one is shown.
  void Paint(QPainter& painter) const;

  bool Shown() const { return shown_; }
  QString Text() const;
  QRect LabelRect() const { return rect_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MoveTo(QPoint pixel);
  void Hide();
  void Show(const Reading& reading, QPoint cursor);
  // Whether the pointer at that pixel of the window is over one of its controls.
  bool OverControl(QPoint pixel) const;

  QWidget* window_;
  FrameLog log_;
  LabData data_;
  CellLayout cells_;  // the grid of the last picture
  std::vector<MarkedPoint> marks_;
  bool marksStale_ = false;  // the picture changed since marks_ were taken
  QString note_;
  std::optional<QPoint> mouse_;
  int work_ = 0;  // the work of the last picture, to notice a change of work
  bool shown_ = false;
  QString text_;
  QRect rect_;
};
