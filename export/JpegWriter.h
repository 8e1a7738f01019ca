#pragma once
// JPEG encoding of a picture with Qt's own writer, and writing it so that a failed save leaves
// the target file as it was.

#include <QByteArray>
#include <QImage>
#include <QString>

// A baseline colour JFIF stream of the picture at the given quality (1 … 100). Throws LabError
// if the encoder fails or the picture is empty.
QByteArray EncodeJpeg(const QImage& image, int quality);

// Writes the bytes into a temporary file beside the target and renames it over the target only
// once everything is on disk; on any failure the target is untouched, the temporary file is
// removed and a LabError naming the file and the cause is thrown.
void WriteFileReplacing(const QString& fileName, const QByteArray& bytes);

// Both of the above: the picture as JPEG data under the name, whatever its extension.
void WriteJpegFile(const QImage& image, const QString& fileName, int quality);
