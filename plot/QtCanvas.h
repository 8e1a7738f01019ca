#pragma once
// Canvas on a QImage (the main window's persistent drawing surface, an exported picture). The
// client area is the image's size in logical pixels, its size divided by its device pixel ratio.
//
// On a 32-bit image at ratio 1 the solid lines are written straight into the pixels: a
// one-pixel pen along rows and columns, and the two-pixel round pen of the signal curves as
// the pixels whose centres lie within one pixel of the line. Everything else, and every
// operation in the reference mode, is painted by QPainter; the tests hold the two modes to the
// same pixels.

#include <QImage>

#include "plot/PainterCanvas.h"

class QtCanvas : public PainterCanvas {
 public:
  enum class Mode {
    Direct,     // plain lines written into the pixels where that is possible
    Reference,  // everything through QPainter
  };

  QtCanvas(QImage& image, const QFont& font, Mode mode = Mode::Direct);
  ~QtCanvas() override;

 protected:
  void Stroke(const QPolygon& points) override;

 private:
  void Span(int x1, int x2, int y, uint32_t color);
  void Column(int x, int y1, int y2, uint32_t color);
  void ThinPolyline(const QPolygon& points, uint32_t color);
  void WidePolyline(const QPolygon& points, uint32_t color);

  uchar* bits_ = nullptr;  // null: no direct writing
  qsizetype stride_ = 0;   // bytes per row
  int width_ = 0, height_ = 0;
};
