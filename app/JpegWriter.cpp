#include "app/JpegWriter.h"

#include <QDir>
#include <QSaveFile>
#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE
#include <memory>

#include "app/ErrorDisplay.h"

extern "C" {
#include <jpeglib.h>
// after jpeglib.h, whose types its macros use
#include <jerror.h>
}

namespace {

// The encoder reports fatal errors through error_exit, which must not return; it jumps back to
// the setjmp in RunEncoder. Everything that a jump may skip or that changes after setjmp lives
// in this record, owned outside the jumping frame, and is trivially destructible.
struct EncoderJob {
  jpeg_compress_struct cinfo;
  jpeg_error_mgr errorManager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];

  // The destination: libjpeg fills `chunk`, which is appended to `bytes` whenever it is full.
  jpeg_destination_mgr destination;
  JOCTET chunk[16384];
  QByteArray* bytes;
  bool outOfMemory;
};

EncoderJob* JobOf(j_common_ptr cinfo) {
  return reinterpret_cast<EncoderJob*>(reinterpret_cast<char*>(cinfo) -
                                       offsetof(EncoderJob, cinfo));
}

[[noreturn]] void ExitOnError(j_common_ptr cinfo) {
  EncoderJob* job = JobOf(cinfo);
  (*cinfo->err->format_message)(cinfo, job->message);
  std::longjmp(job->jump, 1);
}

// Warnings would otherwise go to stderr; a save either succeeds or reports an error.
void IgnoreMessage(j_common_ptr, int) {}

// Appending may throw; no exception may pass through libjpeg's C frames.
bool Append(EncoderJob* job, const JOCTET* data, size_t size) noexcept {
  try {
    job->bytes->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    return true;
  } catch (...) {
    return false;
  }
}

void InitDestination(j_compress_ptr cinfo) {
  EncoderJob* job = JobOf(reinterpret_cast<j_common_ptr>(cinfo));
  job->destination.next_output_byte = job->chunk;
  job->destination.free_in_buffer = sizeof job->chunk;
}

boolean EmptyOutputBuffer(j_compress_ptr cinfo) {
  EncoderJob* job = JobOf(reinterpret_cast<j_common_ptr>(cinfo));
  // libjpeg wants the whole buffer taken, whatever free_in_buffer says.
  if (!Append(job, job->chunk, sizeof job->chunk)) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
  job->destination.next_output_byte = job->chunk;
  job->destination.free_in_buffer = sizeof job->chunk;
  return TRUE;
}

void TermDestination(j_compress_ptr cinfo) {
  EncoderJob* job = JobOf(reinterpret_cast<j_common_ptr>(cinfo));
  const size_t used = sizeof job->chunk - job->destination.free_in_buffer;
  if (!Append(job, job->chunk, used)) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
}

// Encodes packed RGB rows into job->bytes; false with job->message on failure.
bool RunEncoder(EncoderJob* job, const unsigned char* pixels, int width, int height,
                qsizetype stride, int quality) {
  jpeg_compress_struct* cinfo = &job->cinfo;
  cinfo->err = jpeg_std_error(&job->errorManager);
  job->errorManager.error_exit = ExitOnError;
  job->errorManager.emit_message = IgnoreMessage;
  if (setjmp(job->jump)) {
    jpeg_destroy_compress(cinfo);
    return false;
  }
  jpeg_create_compress(cinfo);

  job->destination.init_destination = InitDestination;
  job->destination.empty_output_buffer = EmptyOutputBuffer;
  job->destination.term_destination = TermDestination;
  cinfo->dest = &job->destination;

  cinfo->image_width = static_cast<JDIMENSION>(width);
  cinfo->image_height = static_cast<JDIMENSION>(height);
  cinfo->input_components = 3;
  cinfo->in_color_space = JCS_RGB;
  // The defaults are a sequential (baseline) Huffman-coded YCbCr stream with a JFIF header.
  jpeg_set_defaults(cinfo);
  jpeg_set_quality(cinfo, quality, TRUE);
  jpeg_start_compress(cinfo, TRUE);
  while (cinfo->next_scanline < cinfo->image_height) {
    // libjpeg only reads the rows it is given.
    JSAMPROW row = const_cast<JSAMPROW>(pixels + stride * cinfo->next_scanline);
    jpeg_write_scanlines(cinfo, &row, 1);
  }
  jpeg_finish_compress(cinfo);
  jpeg_destroy_compress(cinfo);
  return true;
}

QString NativeName(const QString& fileName) { return QDir::toNativeSeparators(fileName); }

}  // namespace

QByteArray EncodeJpeg(const QImage& image, int quality) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0)
    throw LabError(QStringLiteral("The picture to be saved is empty"));
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  if (rgb.isNull()) throw LabError(QStringLiteral("Not enough memory to convert the picture"));

  QByteArray bytes;
  const auto job = std::make_unique<EncoderJob>();  // zero-initialised
  job->bytes = &bytes;
  if (!RunEncoder(job.get(), rgb.constBits(), rgb.width(), rgb.height(), rgb.bytesPerLine(),
                  quality))
    throw LabError(QStringLiteral("JPEG error: %1").arg(QString::fromLocal8Bit(job->message)));
  return bytes;
}

void WriteFileReplacing(const QString& fileName, const QByteArray& bytes) {
  QSaveFile file(fileName);
  // Never fall back to writing the target in place: that could leave it truncated.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    throw LabError(QStringLiteral("Cannot create file \"%1\". %2")
                       .arg(NativeName(fileName), file.errorString()));
  // A short write sets no error; the next attempt at the rest reports the cause.
  for (qint64 done = 0; done < bytes.size();) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) {
      const QString cause = file.errorString();
      file.cancelWriting();
      throw LabError(
          QStringLiteral("Cannot write file \"%1\". %2").arg(NativeName(fileName), cause));
    }
    done += written;
  }
  if (!file.commit())
    throw LabError(QStringLiteral("Cannot write file \"%1\". %2")
                       .arg(NativeName(fileName), file.errorString()));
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
