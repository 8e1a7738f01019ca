#include "export/JpegWriter.h"

#include <QBuffer>
#include <QCoreApplication>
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
    throw LabError(QCoreApplication::translate("FileError", "Сохраняемый рисунок пуст."));
  // Qt's writer would only say "unknown error" here.
  if (image.width() > kMaxJpegDimension || image.height() > kMaxJpegDimension)
    throw LabError(
        QCoreApplication::translate("FileError",
                                    "Ошибка JPEG: рисунок может быть не больше %1 точек в ширину "
                                    "и в высоту.")
            .arg(kMaxJpegDimension));
  // 24-bit colour, as a screen in any pixel format is saved.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  if (rgb.isNull())
    throw LabError(QCoreApplication::translate("FileError",
                                               "Недостаточно памяти для преобразования рисунка."));

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  // A sequential (baseline) Huffman-coded YCbCr stream with a JFIF header.
  writer.setQuality(quality);
  writer.setProgressiveScanWrite(false);
  writer.setOptimizedWrite(false);
  if (!writer.write(rgb))
    throw LabError(QCoreApplication::translate("FileError", "Рисунок не удалось сжать в JPEG."));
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
    throw LabError(QCoreApplication::translate("FileError", "Не удаётся записать файл \"%1\". %2")
                       .arg(NativeName(fileName), e.Text()));
  }
  WriteFileReplacing(fileName, bytes);
}
