#pragma once
// Canvas on a QImage (the main window's persistent drawing surface, an exported picture). The
// client area is the image's size in logical pixels, its size divided by its device pixel ratio.

#include <QImage>

#include "plot/PainterCanvas.h"

class QtCanvas : public PainterCanvas {
 public:
  QtCanvas(QImage& image, const QFont& font);
};
