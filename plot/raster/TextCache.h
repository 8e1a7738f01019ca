#pragma once
// What the image canvas learns of texts, kept from one drawing to the next by whoever owns the
// canvas's surface: the width of a string in a font, and its picture (the box filled with the
// brush, the glyphs over it) in a font, colours and pixel format, copied by later drawings
// instead of being painted again, and the labels of grid values. A handful of screens' worth of
// texts; when full it starts again. Not shared between threads.

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "plot/Canvas.h"

class TextCache {
 public:
  // A number for the font (family, size, style …), so that a key need not carry the font.
  int FontNumber(const QFont& font);

  int Width(int fontNumber, const QFontMetrics& metrics, const QString& text);

  // The picture of the text, or a null image when its glyphs reach out of its box (it must then
  // be painted where it stands). Valid until the next call.
  const QImage& Picture(int fontNumber, const QFont& font, const QFontMetrics& metrics,
                        const QString& text, Rgb fontColor, Rgb brush, QImage::Format format);

  // On an image of `ratio` device pixels per logical pixel (ratio != 1): the text as the painter
  // paints it there with its box's top-left corner at a logical point whose coordinates are
  // (phaseX, phaseY) modulo `period` (the fewest logical pixels that are a whole number of device
  // pixels), so that it falls on the device pixels alike. The picture is premultiplied: each
  // pixel is the painting's colour and how much of what lies under it the painting covers (none
  // around the glyphs and the box, a part on the box's edges where they cut device pixels), and
  // `origin` is the offset in device pixels of its top-left corner from the device pixel of the
  // logical point (x - phaseX, y - phaseY), a whole number of device pixels. Valid until the
  // next call.
  struct ScaledPicture {
    QImage image;  // Format_ARGB32_Premultiplied, device pixels
    QPoint origin;
    // Per row of the image, its longest run of opaque pixels (the box and the glyphs on it):
    // columns opaque[y].first … opaque[y].second - 1.
    std::vector<std::pair<int, int>> opaque;
  };
  const ScaledPicture& Picture(int fontNumber, const QFont& font, const QFontMetrics& metrics,
                               const QString& text, Rgb fontColor, Rgb brush, qreal ratio,
                               int period, int phaseX, int phaseY);

  // FormatTickValue's label of the value with the decimal separator now in use.
  QString TickLabel(float value);

  struct Key {
    int font = 0;
    Rgb fontColor = 0, brush = 0;
    int format = 0;  // a width depends on the font and string alone: 0 here and in the colours
    QString text;
    qreal ratio = 1;             // a picture on an image of this ratio,
    int phaseX = 0, phaseY = 0;  // at this phase (ratios other than 1)
    bool operator==(const Key&) const = default;
  };

 private:
  static constexpr qsizetype kMaxTexts = 4096;

  QHash<Key, int> widths_;
  QHash<Key, QImage> pictures_;
  QHash<Key, ScaledPicture> scaledPictures_;
  QHash<QString, int> fontNumbers_;
  QHash<quint64, QString> tickLabels_;  // by separator and the value's bits
  // The last few fonts asked for are compared as fonts first: building a font's key text is
  // what a canvas would otherwise spend most of its setting up on.
  struct Recent {
    QFont font;
    int number = -1;
  };
  std::array<Recent, 4> recent_;
  size_t nextRecent_ = 0;
};

size_t qHash(const TextCache::Key& key, size_t seed = 0);
