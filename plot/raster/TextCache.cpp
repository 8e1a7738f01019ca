#include "plot/raster/TextCache.h"

#include <QPainter>
#include <algorithm>
#include <bit>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "plot/GraphFrame.h"
#include "state/NumberFormat.h"

namespace {

// The text as TextOut paints it: the box filled with the brush, the glyphs over it. Painted on
// two different backgrounds with room around the box; if any pixel outside the box changes,
// the glyphs overhang and the picture cannot stand for them.
QImage PaintTextPicture(const QFont& font, const QFontMetrics& metrics, const QString& text,
                        Rgb fontColor, Rgb brush, QImage::Format format) {
  const int w = metrics.horizontalAdvance(text), h = metrics.height();
  const int margin = h;
  QImage pictures[2];
  const QRgb backgrounds[2] = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
  for (int i = 0; i < 2; ++i) {
    QImage& p = pictures[i];
    p = QImage(w + 2 * margin, h + 2 * margin, format);
    p.fill(backgrounds[i]);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.fillRect(QRect(margin, margin, w, h),
                     QColor(RedOf(brush), GreenOf(brush), BlueOf(brush)));
    painter.setPen(QColor(RedOf(fontColor), GreenOf(fontColor), BlueOf(fontColor)));
    painter.drawText(QPoint(margin, margin + metrics.ascent()), text);
  }
  for (int i = 0; i < 2; ++i)
    for (int y = 0; y < pictures[i].height(); ++y)
      for (int x = 0; x < pictures[i].width(); ++x) {
        const bool inBox = x >= margin && x < margin + w && y >= margin && y < margin + h;
        if (!inBox && pictures[i].pixel(x, y) != backgrounds[i]) return QImage();
      }
  return pictures[0].copy(margin, margin, w, h);
}

// The text as TextOut paints it on an image of the given ratio, its box at the logical point
// (x, y) of a picture of logical size `size` whose top-left corner is a whole device pixel. It is
// painted on black and on white: where the two differ, the painting lets that much of the
// background through, which gives each pixel's coverage. The picture is cut to the pixels the
// painting covers at all.
TextCache::ScaledPicture PaintScaledPicture(const QFont& font, const QFontMetrics& metrics,
                                            const QString& text, int w, Rgb fontColor, Rgb brush,
                                            qreal ratio, QPoint at, QSize size) {
  const int h = metrics.height();
  const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                     static_cast<int>(std::ceil(size.height() * ratio)));
  QImage pictures[2];
  const QRgb backgrounds[2] = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
  for (int i = 0; i < 2; ++i) {
    QImage& p = pictures[i];
    p = QImage(pixels, QImage::Format_RGB32);
    p.setDevicePixelRatio(ratio);
    p.fill(backgrounds[i]);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing, true);  // as the canvas paints off a pixel grid
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.fillRect(QRect(at.x(), at.y(), w, h),
                     QColor(RedOf(brush), GreenOf(brush), BlueOf(brush)));
    painter.setPen(QColor(RedOf(fontColor), GreenOf(fontColor), BlueOf(fontColor)));
    painter.drawText(QPoint(at.x(), at.y() + metrics.ascent()), text);
  }
  QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
  int x0 = pixels.width(), y0 = pixels.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* black = reinterpret_cast<const QRgb*>(pictures[0].constScanLine(y));
    const auto* white = reinterpret_cast<const QRgb*>(pictures[1].constScanLine(y));
    auto* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    const int width = pixels.width();
    for (int x = 0; x < width; ++x) {
#if defined(__SSE2__)
      // Most pixels are the bare background or wholly painted, four at a time where all are.
      if (x + 4 <= width) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(black + x));
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(white + x));
        const __m128i black4 = _mm_set1_epi32(static_cast<int>(qRgb(0, 0, 0)));
        const __m128i white4 = _mm_set1_epi32(static_cast<int>(qRgb(255, 255, 255)));
        const __m128i bare =
            _mm_and_si128(_mm_cmpeq_epi32(b, black4), _mm_cmpeq_epi32(w, white4));
        if (_mm_movemask_epi8(bare) == 0xFFFF) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(o + x), _mm_setzero_si128());
          x += 3;
          continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(b, w)) == 0xFFFF) {
          _mm_storeu_si128(reinterpret_cast<__m128i*>(o + x), b);
          x0 = std::min(x0, x);
          x1 = std::max(x1, x + 3);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
          x += 3;
          continue;
        }
      }
#endif
      if (black[x] == qRgb(0, 0, 0) && white[x] == qRgb(255, 255, 255)) {
        o[x] = 0;
        continue;
      }
      if (black[x] == white[x]) {
        o[x] = black[x];
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
        continue;
      }
      const int through = (qRed(white[x]) - qRed(black[x]) + qGreen(white[x]) - qGreen(black[x]) +
                           qBlue(white[x]) - qBlue(black[x]) + 1) /
                          3;
      const int alpha = std::clamp(255 - through, 0, 255);
      o[x] = qRgba(std::min(qRed(black[x]), alpha), std::min(qGreen(black[x]), alpha),
                   std::min(qBlue(black[x]), alpha), alpha);
      if (alpha) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
  }
  if (x1 < 0) return {QImage(), QPoint(), {}};
  TextCache::ScaledPicture picture{out.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1), QPoint(x0, y0), {}};
  const int width = picture.image.width();
  for (int y = 0; y < picture.image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.image.constScanLine(y));
    std::pair<int, int> longest{0, 0};
    for (int x = 0; x < width;) {
      if (qAlpha(row[x]) != 255) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && qAlpha(row[x]) == 255) ++x;
      if (x - start > longest.second - longest.first) longest = {start, x};
    }
    picture.opaque.push_back(longest);
  }
  return picture;
}

}  // namespace

size_t qHash(const TextCache::Key& key, size_t seed) {
  return qHashMulti(seed, key.font, key.fontColor, key.brush, key.format, key.text, key.ratio,
                    key.phaseX, key.phaseY);
}

int TextCache::FontNumber(const QFont& font) {
  for (const Recent& r : recent_)
    if (r.number >= 0 && r.font == font) return r.number;
  const QString key = font.key();
  auto found = fontNumbers_.constFind(key);
  if (found == fontNumbers_.constEnd())
    found = fontNumbers_.insert(key, static_cast<int>(fontNumbers_.size()));
  recent_[nextRecent_] = {font, *found};
  nextRecent_ = (nextRecent_ + 1) % recent_.size();
  return *found;
}

int TextCache::Width(int fontNumber, const QFontMetrics& metrics, const QString& text) {
  const Key key{.font = fontNumber, .text = text};
  const auto found = widths_.constFind(key);
  if (found != widths_.constEnd()) return *found;
  if (widths_.size() >= kMaxTexts) widths_.clear();
  const int width = metrics.horizontalAdvance(text);
  widths_.insert(key, width);
  return width;
}

const QImage& TextCache::Picture(int fontNumber, const QFont& font, const QFontMetrics& metrics,
                                 const QString& text, Rgb fontColor, Rgb brush,
                                 QImage::Format format) {
  const Key key{.font = fontNumber,
                .fontColor = fontColor,
                .brush = brush,
                .format = static_cast<int>(format),
                .text = text};
  auto found = pictures_.constFind(key);
  if (found == pictures_.constEnd()) {
    if (pictures_.size() >= kMaxTexts) pictures_.clear();
    found = pictures_.insert(key, PaintTextPicture(font, metrics, text, fontColor, brush, format));
  }
  return *found;
}

const TextCache::ScaledPicture& TextCache::Picture(int fontNumber, const QFont& font,
                                                   const QFontMetrics& metrics, const QString& text,
                                                   Rgb fontColor, Rgb brush, qreal ratio,
                                                   int period, int phaseX, int phaseY) {
  const Key key{.font = fontNumber,
                .fontColor = fontColor,
                .brush = brush,
                .text = text,
                .ratio = ratio,
                .phaseX = phaseX,
                .phaseY = phaseY};
  auto found = scaledPictures_.constFind(key);
  if (found == scaledPictures_.constEnd()) {
    if (scaledPictures_.size() >= kMaxTexts) scaledPictures_.clear();
    // Room for the glyphs' ink reaching out of the box, with two pixels more for the blending
    // at the ratio, in whole periods.
    const int h = metrics.height();
    const QRect ink = metrics.boundingRect(text);  // from the start of the baseline
    const int advance = metrics.horizontalAdvance(text);
    const int overhang = std::max({-ink.left(), ink.right() + 1 - advance,
                                   -ink.top() - metrics.ascent(),
                                   ink.bottom() + 1 - metrics.descent(), 0});
    const int margin = (overhang + 2 + period - 1) / period * period;
    const QPoint at(margin + phaseX, margin + phaseY);
    const QSize size(advance + 2 * margin + period, h + 2 * margin + period);
    ScaledPicture picture =
        PaintScaledPicture(font, metrics, text, advance, fontColor, brush, ratio, at, size);
    // The painting's corner lies `margin` logical pixels (whole periods) before the period's
    // corner.
    const int marginPixels = static_cast<int>(std::lround(margin * ratio));
    picture.origin -= QPoint(marginPixels, marginPixels);
    found = scaledPictures_.insert(key, picture);
  }
  return *found;
}

// The same few grid values come back on every drawing: each is worked out once for each decimal
// separator.
QString TextCache::TickLabel(float value) {
  const quint64 key = (quint64{DecimalSeparator().unicode()} << 32) | std::bit_cast<quint32>(value);
  if (const auto found = tickLabels_.constFind(key); found != tickLabels_.constEnd()) return *found;
  if (tickLabels_.size() >= kMaxTexts) tickLabels_.clear();
  return *tickLabels_.insert(key, FormatTickValue(value));
}
