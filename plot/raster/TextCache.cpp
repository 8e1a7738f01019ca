#include "plot/raster/TextCache.h"

#include <QPainter>
#include <bit>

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

}  // namespace

size_t qHash(const TextCache::Key& key, size_t seed) {
  return qHashMulti(seed, key.font, key.fontColor, key.brush, key.format, key.text);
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

// The same few grid values come back on every drawing: each is worked out once for each decimal
// separator.
QString TextCache::TickLabel(float value) {
  const quint64 key = (quint64{DecimalSeparator().unicode()} << 32) | std::bit_cast<quint32>(value);
  if (const auto found = tickLabels_.constFind(key); found != tickLabels_.constEnd()) return *found;
  if (tickLabels_.size() >= kMaxTexts) tickLabels_.clear();
  return *tickLabels_.insert(key, FormatTickValue(value));
}
