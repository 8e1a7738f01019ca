#include "export/PngWriter.h"

#include <png.h>

#include <QCoreApplication>
#include <QtEndian>
#include <csetjmp>

#include "core/ErrorDisplay.h"

namespace {

void Append(png_structp png, png_bytep data, png_size_t size) {
  auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
  try {
    bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  } catch (...) {
    png_error(png, "out of memory");  // back to Encode, never through an exception
  }
}

void Flush(png_structp) {}
void Quiet(png_structp, png_const_charp) {}

// The rows of a Format_RGB32 picture (each pixel four bytes, one of them unused) into the bytes;
// false when libpng fails. Nothing here needs destroying when libpng jumps back to the setjmp.
bool Encode(const QImage& image, QByteArray* bytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, Quiet);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, bytes, Append, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
               static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0)
    png_set_pHYs(png, info, static_cast<png_uint_32>(image.dotsPerMeterX()),
                 static_cast<png_uint_32>(image.dotsPerMeterY()), PNG_RESOLUTION_METER);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 6);  // zlib's default
  png_write_info(png, info);
  // A pixel 0xffRRGGBB in memory: B, G, R, unused on a little-endian machine.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_set_bgr(png);
#else
  png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
  for (int y = 0; y < image.height(); ++y)
    png_write_row(png, const_cast<png_bytep>(image.constScanLine(y)));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

QByteArray EncodePng(const QImage& image) {
  const QImage rgb =
      image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  QByteArray bytes;
  if (rgb.isNull() || !Encode(rgb, &bytes))
    throw LabError(QCoreApplication::translate("FileError", "Рисунок не удалось сжать в PNG."));
  return bytes;
}
