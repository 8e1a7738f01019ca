#include "export/JpegWriter.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

#include "core/ErrorDisplay.h"
#include "core/FileReplace.h"

namespace {

// The largest width or height a JPEG stream can carry.
constexpr int kMaxJpegDimension = 65500;

QString NativeName(const QString& fileName) { return QDir::toNativeSeparators(fileName); }

}  // namespace

QByteArray EncodeJpeg(const QImage& image, int quality) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0)
    throw LabError(QStringLiteral("The picture to be saved is empty"));
  // Qt's writer would only say "unknown error" here.
  if (image.width() > kMaxJpegDimension || image.height() > kMaxJpegDimension)
    throw LabError(QStringLiteral("JPEG error: Maximum supported image dimension is %1 pixels")
                       .arg(kMaxJpegDimension));
  // 24-bit colour, as a screen in any pixel format is saved.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  if (rgb.isNull()) throw LabError(QStringLiteral("Not enough memory to convert the picture"));

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  // A sequential (baseline) Huffman-coded YCbCr stream with a JFIF header.
  writer.setQuality(quality);
  writer.setProgressiveScanWrite(false);
  writer.setOptimizedWrite(false);
  if (!writer.write(rgb))
    throw LabError(QStringLiteral("JPEG error: %1").arg(writer.errorString()));
  return bytes;
}

void WriteFileReplacing(const QString& fileName, const QByteArray& bytes) {
  ReplaceFiles({{fileName, bytes}});
}

void WriteJpegFile(const QImage& image, const QString& fileName, int quality) {
  QByteArray bytes;
  try {
    bytes = EncodeJpeg(image, quality);
  } catch (const LabError& e) {
    throw LabError(
        QStringLiteral("Cannot write file \"%1\". %2").arg(NativeName(fileName), e.Text()));
  }
  WriteFileReplacing(fileName, bytes);
}
