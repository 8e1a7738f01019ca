#pragma once
// PNG encoding of a picture, written with libpng itself: 8-bit RGB (the pictures are opaque),
// the picture's resolution, each row stored unfiltered and deflated at zlib's default level.
//
// Qt's writer offers no say over the row filters: it tries all five on every row, which takes
// half of a headless export's time and, on these flat pictures of few colours, makes the files
// no smaller; and it loads every image-format plugin to ask whether one would rather write PNG.

#include <QByteArray>
#include <QImage>

// The picture as the bytes of a PNG file. Throws LabError if the picture is empty or the encoder
// fails (out of memory).
QByteArray EncodePng(const QImage& image);
