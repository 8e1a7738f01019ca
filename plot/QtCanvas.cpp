#include "plot/QtCanvas.h"

namespace {

int LogicalWidth(const QImage& image) {
  return static_cast<int>(image.width() / image.devicePixelRatio());
}
int LogicalHeight(const QImage& image) {
  return static_cast<int>(image.height() / image.devicePixelRatio());
}

}  // namespace

QtCanvas::QtCanvas(QImage& image, const QFont& font)
    : PainterCanvas(image, LogicalWidth(image), LogicalHeight(image), font) {
  UsePixelGrid(image.devicePixelRatio() == 1.0);
}
