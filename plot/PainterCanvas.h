#pragma once
// Canvas over any Qt paint device: the window's surface, a QImage of any size, an SVG generator,
// a PDF page or a printer. Coordinates are logical pixels of a width x height client area; the
// painter's transform (a device pixel ratio, a page scale) maps them onto the device.
//
// Runs of LineTo with an unchanged pen are gathered into one polyline and painted together;
// repeated points and the inner points of straight vertical or horizontal runs are dropped,
// since they paint nothing new.
//
// On a pixel grid of its own (a QImage at ratio 1) lines run through integer coordinates with a
// one-pixel cosmetic pen, which is what the window shows. Everywhere else a line of width w is
// stroked through the centres of the pixels it would cover (x + 0.5, y + 0.5) with a pen w
// logical pixels wide, so it scales with the transform and stays a vector.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <optional>

#include "plot/Canvas.h"

class PainterCanvas : public Canvas {
 public:
  // Opens its own painter on the device.
  PainterCanvas(QPaintDevice& device, int width, int height, const QFont& font);
  // Paints through a painter already active on some device; the painter stays open.
  PainterCanvas(QPainter& painter, int width, int height, const QFont& font);
  ~PainterCanvas() override;

  PainterCanvas(const PainterCanvas&) = delete;
  PainterCanvas& operator=(const PainterCanvas&) = delete;

  int ClientWidth() const override { return width_; }
  int ClientHeight() const override { return height_; }

  int TextWidth(const QString& text) override;
  int TextHeight(const QString& text) override;
  void TextOut(int x, int y, const QString& text) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;

  void SetPenColor(Rgb color) override;
  void SetPenStyle(PenStyle style) override;
  void SetPenWidth(int width) override;
  void SetBrushColor(Rgb color) override { brush_ = color; }
  void SetFontColor(Rgb color) override { fontColor_ = color; }
  void SetFontSize(int size) override;

  Rgb PenColor() const override { return penColor_; }
  PenStyle GetPenStyle() const override { return penStyle_; }
  int PenWidth() const override { return penWidth_; }
  Rgb BrushColor() const override { return brush_; }
  Rgb FontColor() const override { return fontColor_; }
  int FontSize() const override { return fontSize_; }

  // Paints what is still gathered; called before anything else is drawn and at the end.
  void Flush();

 protected:
  // Lines through integer coordinates with a cosmetic pen (a raster at its own pixel size).
  void UsePixelGrid(bool on);
  bool OnPixelGrid() const { return pixelGrid_; }
  QPainter& Painter() { return *painter_; }
  const QFont& CurrentFont() const { return font_; }
  const QFontMetrics& Metrics() const { return metrics_; }
  // Paints one gathered polyline (at least two points) with the current pen.
  virtual void Stroke(const QPolygon& points);
  // Called before the painter paints anything inside [left, right) x [top, bottom): a canvas
  // that holds some of its drawing back puts it there first.
  virtual void WillPaint(int /*left*/, int /*top*/, int /*right*/, int /*bottom*/) {}
  // A filled round dot of the given diameter centred on (x, y), as a wide round pen leaves it:
  // rows of pixels, each filled with the pen's colour as FillRect fills.
  virtual void Disc(int x, int y, int diameter);
  // The rows of such a dot: for each, the pixels [left, right) of row y.
  template <typename Row>
  static void DiscRows(int x, int y, int diameter, Row row) {
    const int r = diameter / 2;
    for (int dy = -r; dy <= diameter - 1 - r; ++dy) {
      int half = r;
      if (diameter >= 4 && (dy < 0 ? -dy : dy) == r) half = r - 1;
      const int left = x - half;
      row(left, left + 2 * half + (diameter % 2 == 0 ? 0 : 1), y + dy);
    }
  }

 private:
  void Init();
  void ApplyPen();  // gives the painter the pen's colour, width and style

  std::optional<QPainter> ownPainter_;
  QPainter* painter_;
  int width_, height_;
  bool pixelGrid_ = false;
  QFont font_;
  QFontMetrics metrics_;
  int fontSize_ = kDefaultFontSize;
  Rgb penColor_ = clBlack;
  PenStyle penStyle_ = PenStyle::Solid;
  int penWidth_ = 1;
  bool penApplied_ = false;  // the painter has the pen; a canvas drawing lines itself may not
                             // need it, so it is handed over only when the painter strokes
  Rgb brush_ = clWhite;
  Rgb fontColor_ = clBlack;
  int curX_ = 0, curY_ = 0;
  QPolygon path_;
};
