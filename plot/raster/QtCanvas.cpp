#include "plot/raster/QtCanvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "plot/raster/PenCoverage.h"
#include "plot/raster/PixelLine.h"
#include "signals/Alongside.h"
#include "signals/VectorState.h"

namespace {

int LogicalWidth(const QImage& image) {
  return static_cast<int>(image.width() / image.devicePixelRatio());
}
int LogicalHeight(const QImage& image) {
  return static_cast<int>(image.height() / image.devicePixelRatio());
}

bool Writable(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return true;
    default:
      return false;
  }
}

// The fewest logical pixels (up to 16) that are a whole number of device pixels at the ratio;
// 0 if there are none so few.
int PeriodOf(double ratio) {
  for (int q = 1; q <= 16; ++q)
    if (std::abs(q * ratio - std::round(q * ratio)) < 1e-9) return q;
  return 0;
}

// The whole pixel at or before, at or after a device coordinate within the image's reach (the
// processor's truncation: std::floor and std::ceil are library calls on the build target).
int FloorPixel(double v) {
  const int i = static_cast<int>(v);
  return i - (i > v);
}
int CeilPixel(double v) {
  const int i = static_cast<int>(v);
  return i + (i < v);
}

// A device coordinate within a 512th of a whole pixel is taken as whole, as the rasterizer's
// fixed point does.
double Snap(double v) {
  constexpr double kReach = 1 << 30;  // beyond it the coordinate is far off the image anyway
  const double whole =
      v > -kReach && v < kReach ? FloorPixel(v + 0.5) : std::floor(v + 0.5);
  return std::abs(v - whole) < 1.0 / 512 ? whole : v;
}

// a * x + (255 - a) * y per channel, divided by 255 with rounding, as Qt blends a colour with
// coverage a.
uint32_t Blend(uint32_t x, uint32_t y, uint32_t a) {
  const uint32_t b = 255 - a;
  uint32_t t = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
  t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
  uint32_t u = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
  u = (u + ((u >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
  return u | t;
}

// Blends the colour into pixels x0 … x1 of a row by their coverage (0 … 255), as Blend does one
// by one; true when any of them is covered. Four at a time while four are left: none covered,
// all wholly, or each blended in its channels at once.
bool BlendCovered(uint32_t* row, const uint8_t* cover, int x0, int x1, uint32_t color) {
  uint32_t any = 0;
  int x = x0;
#if defined(__SSE2__)
  if (x1 - x0 >= 3) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    const __m128i rounding = _mm_set1_epi16(0x80);
    const __m128i solid = _mm_set1_epi32(static_cast<int>(color));
    const __m128i pen = _mm_unpacklo_epi8(solid, zero);
    const auto blend = [&](__m128i pixels, __m128i a) {  // two pixels, a channel a lane
      const __m128i t =
          _mm_add_epi16(_mm_mullo_epi16(pen, a), _mm_mullo_epi16(pixels, _mm_sub_epi16(full, a)));
      return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), rounding), 8);
    };
    for (; x + 3 <= x1; x += 4) {
      uint32_t a4;  // pixel x in the lowest byte
      std::memcpy(&a4, cover + x, sizeof a4);
      if (a4 == 0) continue;
      any |= a4;
      auto* p = reinterpret_cast<__m128i*>(row + x);
      if (a4 == 0xFFFFFFFFu) {
        _mm_storeu_si128(p, solid);
        continue;
      }
      __m128i a = _mm_cvtsi32_si128(static_cast<int>(a4));
      a = _mm_unpacklo_epi8(a, a);
      a = _mm_unpacklo_epi16(a, a);  // each pixel's coverage in its four channels
      const __m128i pixels = _mm_loadu_si128(p);
      _mm_storeu_si128(
          p, _mm_packus_epi16(blend(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(a, zero)),
                              blend(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(a, zero))));
    }
  }
#endif
  for (; x <= x1; ++x) {
    const uint32_t a = cover[x];
    if (a == 0) continue;
    row[x] = a == 255 ? color : Blend(color, row[x], a);
    any = 1;
  }
  return any != 0;
}

}  // namespace

QtCanvas::QtCanvas(QImage& image, const QFont& font, Mode mode)
    : PainterCanvas(image, LogicalWidth(image), LogicalHeight(image), font),
      ownTexts_(std::make_unique<TextCache>()),
      texts_(ownTexts_.get()) {
  Init(image, mode);
}

QtCanvas::QtCanvas(QImage& image, const QFont& font, TextCache& texts, RasterTricks tricks)
    : PainterCanvas(image, LogicalWidth(image), LogicalHeight(image), font),
      texts_(&texts),
      tricks_(tricks) {
  Init(image, Mode::Direct);
}

void QtCanvas::Init(QImage& image, Mode mode) {
  UsePixelGrid(image.devicePixelRatio() == 1.0);
  if (mode == Mode::Direct && Writable(image)) {
    ratio_ = image.devicePixelRatio();
    period_ = PeriodOf(ratio_);
    // The painter is open on the image, so it is no longer shared: these are the pixels it
    // paints.
    bits_ = image.bits();
    stride_ = image.bytesPerLine();
    width_ = image.width();
    height_ = image.height();
    format_ = image.format();
    fontNumber_ = texts_->FontNumber(CurrentFont());
    tileColumns_ = (width_ + kTile - 1) / kTile;
    tileRows_ = (height_ + kTile - 1) / kTile;
    owed_.assign(static_cast<size_t>(tileColumns_) * tileRows_, 0);
    tileColor_.assign(owed_.size(), 0);
  }
  ClearUpperVectorState();  // opening the painter and the font lookup
}

void QtCanvas::KeepTiles(KeptTiles& tiles) {
  if (!bits_) {  // the painter paints it: nothing can be known
    tiles.Reset();
    return;
  }
  if (tiles.width_ != width_ || tiles.height_ != height_) {
    tiles.solid_.assign(owed_.size(), 0);
    tiles.base_.assign(owed_.size(), 0);
    tiles.ink_.assign(owed_.size(), 0);
    tiles.inked_.assign(owed_.size(), KeptTiles::Inked{});
    tiles.width_ = width_;
    tiles.height_ = height_;
  }
  kept_ = &tiles;
}

void QtCanvas::TouchAs(uint64_t op, int left, int top, int right, int bottom) {
  if (!kept_) return;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  if (left >= right || top >= bottom) return;
  for (int row = top / kTile; row <= (bottom - 1) / kTile; ++row) {
    const size_t first = static_cast<size_t>(row) * tileColumns_;
    for (int column = left / kTile; column <= (right - 1) / kTile; ++column)
      DrawnWithin(first + column, row, column, left, top, right, bottom, op);
  }
}

// The rows' ends move outwards, sixteen rows at a time: a row outside y0 … y1 is compared with
// a first pixel of 255 and a last of 0, which leave it as it is.
void KeptTiles::Inked::AddRows(int left, int top, int right, int bottom) {
  const __m128i from = _mm_set1_epi8(static_cast<char>(top - 1));
  const __m128i to = _mm_set1_epi8(static_cast<char>(bottom + 1));
  const __m128i first = _mm_set1_epi8(static_cast<char>(left));
  const __m128i last = _mm_set1_epi8(static_cast<char>(right));
  for (int half = 0; half < kTile; half += 16) {
    const __m128i rows = _mm_add_epi8(_mm_set1_epi8(static_cast<char>(half)),
                                      _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                                    14, 15));
    const __m128i inside = _mm_and_si128(_mm_cmpgt_epi8(rows, from), _mm_cmplt_epi8(rows, to));
    auto* a = reinterpret_cast<__m128i*>(x0 + half);
    auto* b = reinterpret_cast<__m128i*>(x1 + half);
    _mm_store_si128(a, _mm_min_epu8(_mm_load_si128(a),
                                    _mm_or_si128(first, _mm_andnot_si128(inside,
                                                                         _mm_set1_epi8(-1)))));
    _mm_store_si128(b, _mm_max_epu8(_mm_load_si128(b), _mm_and_si128(last, inside)));
  }
}

uint32_t KeptTiles::Inked::Rows() const {
  uint32_t rows = 0;
  for (int half = 0; half < kTile; half += 16) {
    const __m128i a = _mm_load_si128(reinterpret_cast<const __m128i*>(x0 + half));
    const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(x1 + half));
    rows |= static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(a, b), a)))
            << half;
  }
  return rows;
}

int KeptTiles::Inked::Pixels() const {
  __m128i sum = _mm_setzero_si128();
  for (int half = 0; half < kTile; half += 16) {
    const __m128i a = _mm_load_si128(reinterpret_cast<const __m128i*>(x0 + half));
    const __m128i b = _mm_load_si128(reinterpret_cast<const __m128i*>(x1 + half));
    const __m128i written = _mm_cmpeq_epi8(_mm_min_epu8(a, b), a);  // first <= last
    const __m128i widths =
        _mm_and_si128(_mm_add_epi8(_mm_sub_epi8(b, a), _mm_set1_epi8(1)), written);
    sum = _mm_add_epi64(sum, _mm_sad_epu8(widths, _mm_setzero_si128()));
  }
  return _mm_cvtsi128_si32(sum) + _mm_cvtsi128_si32(_mm_srli_si128(sum, 8));
}

void QtCanvas::MarkDrawn(int left, int top, int right, int bottom, uint64_t op) {
  for (int row = top / kTile; row <= (bottom - 1) / kTile; ++row) {
    const size_t first = static_cast<size_t>(row) * tileColumns_;
    for (int column = left / kTile; column <= (right - 1) / kTile; ++column) {
      const size_t tile = first + column;
      kept_->solid_[tile] = 0;
      kept_->ink_[tile] = InkAfter(kept_->ink_[tile], op);
    }
  }
}

// Tiles the fill covers whole now hold its colour and nothing else; the others were drawn on.
void QtCanvas::Filled(int x0, int y0, int x1, int y1, uint32_t color) {
  if (!kept_) return;
  const auto [c0, r0, c1, r1] = WholeTiles(x0, y0, x1, y1);
  for (int row = y0 / kTile; row <= (y1 - 1) / kTile; ++row) {
    const size_t first = static_cast<size_t>(row) * tileColumns_;
    for (int column = x0 / kTile; column <= (x1 - 1) / kTile; ++column) {
      const size_t tile = first + column;
      if (row >= r0 && row < r1 && column >= c0 && column < c1) {
        kept_->solid_[tile] = kept_->base_[tile] = color;
        kept_->ink_[tile] = 0;
        kept_->inked_[tile] = {};
      } else {
        DrawnWithin(tile, row, column, x0, y0, x1, y1, op_);
      }
    }
  }
}

void QtCanvas::BeginOp(uint64_t kind, uint64_t a, uint64_t b) {
  if (!kept_) return;
  uint64_t h = InkAfter(kind, (uint64_t{PenColor()} << 32) | BrushColor());
  h = InkAfter(h, (uint64_t{FontColor()} << 32) | static_cast<uint32_t>(fontNumber_));
  h = InkAfter(h, (static_cast<uint64_t>(PenWidth()) << 8) | static_cast<uint64_t>(GetPenStyle()));
  h = InkAfter(h, a);
  op_ = InkAfter(h, b);
}

namespace {

uint64_t Pair(int a, int b) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// The kinds of drawing, as hashed.
enum : uint64_t { kFillOp = 1, kRectangleOp, kTextOp, kStrokeOp, kColumnOp, kPainterOp, kDiscOp };

}  // namespace

// A held column stroke, as hashed: it writes its pixels in the held colour.
uint64_t QtCanvas::ColumnOp(const HeldColumn& column) const {
  return InkAfter(InkAfter(kColumnOp, Pair(column.x, column.top)),
                  Pair(column.bottom, static_cast<int>(heldColor_)));
}

// A group of held column strokes as one drawing in the kept tiles: hashed from theirs in turn,
// and marked over each tile column they reach (ColumnRuns).
void QtCanvas::TouchColumns(std::span<const HeldColumn> strokes,
                            std::span<const ColumnArea> areas) {
  if (!kept_ || areas.empty()) return;
  op_ = ColumnsOp(strokes);
  std::vector<ColumnArea>& runs = columnRuns_;
  runs.clear();
  ColumnRuns(areas, runs);
  for (const ColumnArea& run : runs) Touch(run.x0, run.y0, run.x1, run.y1);
}

uint64_t QtCanvas::ColumnsOp(std::span<const HeldColumn> strokes) const {
  uint64_t op = kColumnOp;
  for (const HeldColumn& c : strokes) op = InkAfter(op, ColumnOp(c));
  return op;
}

// A group's runs (ColumnRuns) marked as drawn by op, on rows top … bottom - 1 only.
void QtCanvas::TouchRuns(uint64_t op, std::span<const ColumnArea> runs, int top, int bottom) {
  for (const ColumnArea& run : runs)
    TouchAs(op, run.x0, std::max(run.y0, top), run.x1, std::min(run.y1, bottom));
}

// What a group of strokes marks in the kept tiles, over each tile column they reach: runs of
// tile rows where strokes meet or lie in neighbouring tiles, each run from the highest top to
// the lowest bottom in it.
void QtCanvas::ColumnRuns(std::span<const ColumnArea> areas,
                          std::vector<ColumnArea>& runs) const {
  constexpr size_t kMost = 64;  // a group holds fewer
  if (areas.size() > kMost) {
    runs.insert(runs.end(), areas.begin(), areas.end());
    return;
  }
  int from = width_, to = 0;
  for (const ColumnArea& a : areas) {
    from = std::min(from, a.x0);
    to = std::max(to, a.x1);
  }
  ColumnArea reaching[kMost];
  for (int column = from / kTile; column <= (to - 1) / kTile; ++column) {
    const int left = column * kTile, right = left + kTile;
    size_t n = 0;
    for (const ColumnArea& a : areas)
      if (a.x1 > left && a.x0 < right)
        reaching[n++] = {std::max(a.x0, left), a.y0, std::min(a.x1, right), a.y1};
    std::sort(reaching, reaching + n,
              [](const ColumnArea& a, const ColumnArea& b) { return a.y0 < b.y0; });
    for (size_t i = 0; i < n;) {
      ColumnArea run = reaching[i++];
      for (; i < n && reaching[i].y0 / kTile <= (run.y1 - 1) / kTile + 1; ++i) {
        run.x0 = std::min(run.x0, reaching[i].x0);
        run.x1 = std::max(run.x1, reaching[i].x1);
        run.y1 = std::max(run.y1, reaching[i].y1);
      }
      runs.push_back(run);
    }
  }
}

void QtCanvas::BeginStroke(const QPolygon& points) {
  if (!kept_) return;
  BeginOp(kStrokeOp, static_cast<uint64_t>(points.size()));
  uint64_t h = op_;
  for (const QPoint& p : points) h = InkAfter(h, Pair(p.x(), p.y()));
  op_ = h;
}

inline uint32_t QtCanvas::BlendMemo::Over(uint32_t pixel, uint32_t a) {
  if (under[a] != pixel) {
    under[a] = pixel;
    result[a] = Blend(color, pixel, a);
  }
  return result[a];
}

QtCanvas::BlendMemo& QtCanvas::MemoFor(uint32_t color) {
  if (memo_.color != color) {
    memo_.color = color;
    std::fill(std::begin(memo_.under), std::end(memo_.under), 0u);
  }
  return memo_;
}

void QtCanvas::SetFontSize(int size) {
  PainterCanvas::SetFontSize(size);
  if (bits_) fontNumber_ = texts_->FontNumber(CurrentFont());
  ClearUpperVectorState();
}

int QtCanvas::TextWidth(const QString& text) {
  if (!bits_ || !tricks_.textPictures) return PainterCanvas::TextWidth(text);
  const int width = texts_->Width(fontNumber_, Metrics(), text);
  ClearUpperVectorState();  // the lookup hashes the string with the wide registers
  return width;
}

QString QtCanvas::TickLabel(float value) {
  return tricks_.textPictures ? texts_->TickLabel(value) : PainterCanvas::TickLabel(value);
}

void QtCanvas::TextOut(int x, int y, const QString& text) {
  Flush();
  DrawHeldColumns();
  if (kept_) BeginOp(kTextOp, Pair(x, y), qHash(text));
  if (!bits_ || !tricks_.textPictures || (Scaled() && period_ == 0)) {
    PainterCanvas::TextOut(x, y, text);
    return;
  }
  if (Scaled()) {
    ScaledText(x, y, text);
    return;
  }
  const QImage& picture = texts_->Picture(fontNumber_, CurrentFont(), Metrics(), text, FontColor(),
                                          BrushColor(), format_);
  ClearUpperVectorState();  // the lookup hashes the string with the wide registers
  if (picture.isNull()) {
    PainterCanvas::TextOut(x, y, text);
    return;
  }
  LayBackground(x, y, x + picture.width(), y + picture.height());
  Blit(picture, x, y);
}

// Each row of the dot filled as a small fill is: straight into the pixels at ratio 1, by the
// part of each device pixel it covers elsewhere.
void QtCanvas::Disc(int x, int y, int diameter) {
  if (!bits_) {
    PainterCanvas::Disc(x, y, diameter);
    return;
  }
  DrawHeldColumns();
  BeginOp(kDiscOp, Pair(x, y), static_cast<uint64_t>(diameter));
  const uint32_t color = 0xFF000000u | PenColor();
  DiscRows(x, y, diameter, [this, color](int left, int right, int row) {
    if (right <= left) return;
    if (Scaled()) {
      CoverRect(left * ratio_, row * ratio_, right * ratio_, (row + 1) * ratio_, color);
      return;
    }
    CoverBackground(left, row, right, row + 1);
    FillPixels(left, row, right, row + 1, color);
  });
}

// Small fills go straight into the pixels; large ones are held back tile by tile.
void QtCanvas::FillRect(int left, int top, int right, int bottom) {
  constexpr int64_t kLargeFill = 1 << 16;  // pixels
  Flush();
  DrawHeldColumns();
  BeginOp(kFillOp, Pair(left, top), Pair(right, bottom));
  if (!bits_) {
    PainterCanvas::FillRect(left, top, right, bottom);
    return;
  }
  if (right <= left || bottom <= top) return;
  const uint32_t color = 0xFF000000u | BrushColor();
  if (Scaled()) {
    CoverRect(left * ratio_, top * ratio_, right * ratio_, bottom * ratio_, color);
    return;
  }
  if (tricks_.heldFills && (int64_t{right} - left) * (int64_t{bottom} - top) > kLargeFill) {
    HoldFill(left, top, right, bottom, color);
    return;
  }
  CoverBackground(left, top, right, bottom);
  FillPixels(left, top, right, bottom, color);
}

// The outline covers the first and last rows and columns of the rectangle.
void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
  Flush();
  DrawHeldColumns();
  if (!bits_) {
    PainterCanvas::Rectangle(left, top, right, bottom);
    return;
  }
  if (right <= left || bottom <= top) return;
  FillRect(left, top, right, bottom);
  BeginOp(kRectangleOp, Pair(left, top), Pair(right, bottom));
  if (Scaled()) {
    // The outline is the one-pixel band inside the rectangle's edges.
    const uint32_t pen = 0xFF000000u | PenColor();
    const double r = ratio_;
    CoverRect(left * r, top * r, right * r, (top + 1) * r, pen);
    if (bottom - top > 1) CoverRect(left * r, (bottom - 1) * r, right * r, bottom * r, pen);
    if (bottom - top > 2) {
      CoverRect(left * r, (top + 1) * r, (left + 1) * r, (bottom - 1) * r, pen);
      if (right - left > 1)
        CoverRect((right - 1) * r, (top + 1) * r, right * r, (bottom - 1) * r, pen);
    }
    return;
  }
  LayBackground(left, top, right, bottom);  // a rectangle over the whole client is laid at once
  const uint32_t color = 0xFF000000u | PenColor();
  Span(left, right - 1, top, color);
  Span(left, right - 1, bottom - 1, color);
  Column(left, top, bottom - 1, color);
  Column(right - 1, top, bottom - 1, color);
}

void QtCanvas::Blit(const QImage& picture, int x, int y) {
  const int x0 = std::max(x, 0), x1 = std::min(x + picture.width(), width_);
  if (x0 >= x1) return;
  Touch(x0, y, x1, y + picture.height());
  for (int row = std::max(y, 0); row < std::min(y + picture.height(), height_); ++row)
    std::copy_n(reinterpret_cast<const uint32_t*>(picture.constScanLine(row - y)) + (x0 - x),
                x1 - x0, reinterpret_cast<uint32_t*>(bits_ + row * stride_) + x0);
}

// The base class's own flush at its end would no longer reach Stroke here.
QtCanvas::~QtCanvas() {
  Flush();
  DrawHeldColumns();
  LayBackground(0, 0, width_, height_);
}

// The first row is filled and the others copied from it: the library's copy uses the widest
// stores the processor has, the fill loop only those every processor of the build target has.
void QtCanvas::FillPixels(int left, int top, int right, int bottom, uint32_t color) {
  const int x0 = std::max(left, 0), x1 = std::min(right, width_);
  const int y0 = std::max(top, 0), y1 = std::min(bottom, height_);
  if (x0 >= x1 || y0 >= y1) return;
  Filled(x0, y0, x1, y1, color);
  if (x1 - x0 <= 4) {  // a column a few pixels wide (a stroke off ratio 1): no copy per row
    for (int y = y0; y < y1; ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(bits_ + y * stride_);
      for (int x = x0; x < x1; ++x) row[x] = color;
    }
    return;
  }
  uint32_t* first = reinterpret_cast<uint32_t*>(bits_ + y0 * stride_) + x0;
  std::fill(first, first + (x1 - x0), color);
  const size_t bytes = sizeof(uint32_t) * static_cast<size_t>(x1 - x0);
  for (int y = y0 + 1; y < y1; ++y)
    std::memcpy(bits_ + y * stride_ + sizeof(uint32_t) * x0, first, bytes);
}

// Tiles wholly inside the fill now owe its colour, whatever they owed before (the fill covers
// it). The rest of the fill, a frame of part-covered tiles around them, is painted at once,
// after what those tiles owed.
void QtCanvas::HoldFill(int left, int top, int right, int bottom, uint32_t color) {
  const int x0 = std::max(left, 0), x1 = std::min(right, width_);
  const int y0 = std::max(top, 0), y1 = std::min(bottom, height_);
  if (x0 >= x1 || y0 >= y1) return;
  const auto [c0, r0, c1, r1] = WholeTiles(x0, y0, x1, y1);
  if (c0 >= c1 || r0 >= r1) {
    LayBackground(x0, y0, x1, y1);
    FillPixels(x0, y0, x1, y1, color);
    return;
  }
  const int wx0 = c0 * kTile, wx1 = std::min(c1 * kTile, width_);
  const int wy0 = r0 * kTile, wy1 = std::min(r1 * kTile, height_);
  // The frame: above, below, left and right of the whole tiles.
  const int bands[4][4] = {
      {x0, y0, x1, wy0}, {x0, wy1, x1, y1}, {x0, wy0, wx0, wy1}, {wx1, wy0, x1, wy1}};
  for (const auto& b : bands)
    if (b[0] < b[2] && b[1] < b[3]) {
      LayBackground(b[0], b[1], b[2], b[3]);
      FillPixels(b[0], b[1], b[2], b[3], color);
    }
  for (int row = r0; row < r1; ++row)
    for (int column = c0; column < c1; ++column) {
      const size_t tile = static_cast<size_t>(row) * tileColumns_ + column;
      owedCount_ += !owed_[tile];
      owed_[tile] = 1;
      tileColor_[tile] = color;
    }
}

QtCanvas::TileSpan QtCanvas::WholeTiles(int x0, int y0, int x1, int y1) const {
  return {(x0 + kTile - 1) / kTile, (y0 + kTile - 1) / kTile,
          x1 == width_ ? tileColumns_ : x1 / kTile, y1 == height_ ? tileRows_ : y1 / kTile};
}

// Owed tiles next to each other in a row of tiles, and of one colour, are laid together, row
// of pixels by row: long runs of memory, not one tile's short rows after another's.
void QtCanvas::LayBackground(int left, int top, int right, int bottom) {
  if (owedCount_.load(std::memory_order_relaxed) == 0 || right <= 0 || bottom <= 0) return;
  int laid = 0;  // tiles no longer owed
  const int c0 = std::max(left, 0) / kTile, r0 = std::max(top, 0) / kTile;
  const int c1 = std::min((std::min(right, width_) - 1) / kTile, tileColumns_ - 1);
  const int r1 = std::min((std::min(bottom, height_) - 1) / kTile, tileRows_ - 1);
  for (int row = r0; row <= r1; ++row) {
    uint8_t* owed = owed_.data() + static_cast<size_t>(row) * tileColumns_;
    const uint32_t* colors = tileColor_.data() + static_cast<size_t>(row) * tileColumns_;
    uint32_t* known =
        kept_ ? kept_->solid_.data() + static_cast<size_t>(row) * tileColumns_ : nullptr;
    for (int column = c0; column <= c1;) {
      if (!owed[column]) {
        ++column;
        continue;
      }
      const uint32_t color = colors[column];
      if (known && known[column] == color) {  // still there from an earlier drawing
        owed[column] = 0;
        ++laid;
        ++column;
        continue;
      }
      if (LayInked(row, column, color)) {
        owed[column] = 0;
        ++laid;
        ++column;
        continue;
      }
      int end = column;
      while (end <= c1 && owed[end] && colors[end] == color && !(known && known[end] == color) &&
             (end == column || !Relaid(row, end, color)))
        owed[end++] = 0;
      laid += end - column;
      FillPixels(column * kTile, row * kTile, end * kTile, (row + 1) * kTile, color);
      // FillPixels has marked the tiles laid whole in the colour (Filled).
      column = end;
    }
  }
  owedCount_.fetch_sub(laid, std::memory_order_relaxed);
}

// A tile laid in the colour before and drawn on since in a small part needs laying again only
// there.
bool QtCanvas::Relaid(int row, int column, uint32_t color) const {
  if (!kept_) return false;
  const size_t tile = static_cast<size_t>(row) * tileColumns_ + column;
  if (kept_->base_[tile] != color) return false;
  constexpr int kSmall = kTile * kTile / 2;  // pixels
  const int pixels = kept_->inked_[tile].Pixels();
  return pixels > 0 && pixels <= kSmall;
}

bool QtCanvas::LayInked(int row, int column, uint32_t color) {
  if (!Relaid(row, column, color)) return false;
  const size_t tile = static_cast<size_t>(row) * tileColumns_ + column;
  const KeptTiles::Inked& inked = kept_->inked_[tile];
  const int x = column * kTile, y = row * kTile;
  // The rest of the tile holds the colour already, so each row is laid in whole groups of four
  // pixels around what was written there, within the tile and the image.
  const int end = std::min(kTile, width_ - x);
  const __m128i four = _mm_set1_epi32(static_cast<int>(color));
  for (uint32_t rows = inked.Rows(); rows != 0; rows &= rows - 1) {
    const int r = std::countr_zero(rows);
    if (y + r >= height_) break;
    uint32_t* line = reinterpret_cast<uint32_t*>(bits_ + (y + r) * stride_) + x;
    const int to = std::min((inked.x1[r] | 3) + 1, end);
    int i = inked.x0[r] & ~3;
    for (; i + 4 <= to; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(line + i), four);
    for (; i < to; ++i) line[i] = color;
  }
  kept_->solid_[tile] = color;
  kept_->ink_[tile] = 0;
  kept_->inked_[tile] = {};
  return true;
}

// Tiles wholly inside the fill are no longer owed; those it only partly covers are laid first.
void QtCanvas::CoverBackground(int left, int top, int right, int bottom) {
  if (owedCount_ == 0 || right <= 0 || bottom <= 0) return;
  const int c0 = std::max(left, 0) / kTile, r0 = std::max(top, 0) / kTile;
  const int c1 = std::min((std::min(right, width_) - 1) / kTile, tileColumns_ - 1);
  const int r1 = std::min((std::min(bottom, height_) - 1) / kTile, tileRows_ - 1);
  for (int row = r0; row <= r1; ++row)
    for (int column = c0; column <= c1; ++column) {
      const int x0 = column * kTile, y0 = row * kTile;
      const bool inside = left <= x0 && top <= y0 && right >= std::min(x0 + kTile, width_) &&
                          bottom >= std::min(y0 + kTile, height_);
      const size_t tile = static_cast<size_t>(row) * tileColumns_ + column;
      if (!owed_[tile]) continue;
      if (inside) {
        owed_[tile] = 0;
        --owedCount_;
      } else {
        LayBackground(x0, y0, x0 + kTile, y0 + kTile);
      }
    }
}

void QtCanvas::WillPaint(int left, int top, int right, int bottom) {
  DrawHeldColumns();
  if (kept_) {  // what the painter paints there: the drawing's own, or a dot of the pen's
    const uint64_t op = op_;
    BeginOp(kPainterOp, Pair(left, top), Pair(right, bottom));
    op_ = InkAfter(op, op_);
  }
  if (Scaled()) {  // the painter's logical area, in device pixels with a pixel's room
    left = static_cast<int>(std::floor(left * ratio_)) - 1;
    top = static_cast<int>(std::floor(top * ratio_)) - 1;
    right = static_cast<int>(std::ceil(right * ratio_)) + 1;
    bottom = static_cast<int>(std::ceil(bottom * ratio_)) + 1;
  }
  LayBackground(left, top, right, bottom);
  Touch(left, top, right, bottom);
}

bool QtCanvas::HoldColumn(const QPolygon& points, uint32_t color) {
  if (!tricks_.heldColumns || points.size() != 2 || points[0].x() != points[1].x() ||
      points[0].y() == points[1].y() || GetPenStyle() != PenStyle::Solid || PenWidth() > 1 ||
      !OnPixelGrid())
    return false;
  if (!held_.empty() && color != heldColor_) DrawHeldColumns();
  heldColor_ = color;
  const int x = points[0].x();
  const int top = std::max(std::min(points[0].y(), points[1].y()), 0);
  const int bottom = std::min(std::max(points[0].y(), points[1].y()), height_ - 1);
  if (x >= 0 && x < width_ && top <= bottom) held_.push_back({x, top, bottom});
  return true;
}

// Off ratio 1 a one-pixel column stroke covers the device pixels of [x, x + 1) x [top, bottom
// + 1) times the ratio, those its edges cut in part. It is held as at ratio 1 (logical
// coordinates) when each covers a few device columns.
bool QtCanvas::HoldScaledColumn(const QPolygon& points, uint32_t color) {
  if (!tricks_.heldColumns || points.size() != 2 || points[0].x() != points[1].x() ||
      points[0].y() == points[1].y() || GetPenStyle() != PenStyle::Solid || PenWidth() > 1 ||
      std::ceil(ratio_) + 1 > kScaledColumnPixels || ratio_ < 1)
    return false;
  if (!held_.empty() && color != heldColor_) DrawHeldColumns();
  heldColor_ = color;
  held_.push_back({points[0].x(), std::min(points[0].y(), points[1].y()),
                   std::max(points[0].y(), points[1].y())});
  return true;
}

// Strokes from … to - 1 of the held ones in groups of neighbours: strokes in turn while their
// columns stay within a group's span and each column is covered by few enough of them.
void QtCanvas::GroupScaled(size_t from, size_t to, ScaledChunk& chunk) const {
  constexpr int kSpan = ScaledGroup::kSpan, kCover = ScaledGroup::kCover;
  uint8_t coverCount[kSpan];
  const double r = ratio_;
  chunk.groups.clear();
  chunk.runs.clear();
  chunk.rowsFrom = height_;
  chunk.rowsTo = 0;
  size_t first = from;
  while (first < to) {
    ScaledGroup& g = chunk.groups.emplace_back();
    int& n = g.n;
    n = 0;
    g.rowsFrom = height_;
    g.rowsTo = 0;
    size_t next = first;
    for (; next < to && n < ScaledGroup::kStrokes; ++next) {
      const HeldColumn& c = held_[next];
      ScaledGroup::Placed& p = g.placed[n];
      const double x0 = std::max(Snap(c.x * r), 0.0);
      const double x1 = std::min(Snap((c.x + 1) * r), static_cast<double>(width_));
      p.top = std::max(Snap(c.top * r), 0.0);
      p.bottom = std::min(Snap((c.bottom + 1) * r), static_cast<double>(height_));
      if (x0 >= x1 || p.top >= p.bottom) continue;  // nothing of it within the image
      p.x0 = FloorPixel(x0);
      p.x1 = CeilPixel(x1);
      if (n == 0) {  // the span reaches as far to either side of the group's first stroke
        g.origin = p.x0 - kSpan / 2;
        g.spanFrom = p.x0;
        g.spanTo = p.x1;
        std::fill(coverCount, coverCount + kSpan, 0);
      }
      bool fits = p.x0 >= g.origin && p.x1 <= g.origin + kSpan;
      for (int x = p.x0; fits && x < p.x1; ++x) fits = coverCount[x - g.origin] < kCover;
      if (!fits) break;
      g.spanFrom = std::min(g.spanFrom, p.x0);
      g.spanTo = std::max(g.spanTo, p.x1);
      for (int x = p.x0; x < p.x1; ++x) {
        const double part = std::min(x1, x + 1.0) - std::max(x0, static_cast<double>(x));
        p.partX[x - p.x0] = part;
        p.inner[x - p.x0] = static_cast<uint32_t>(part * 1.0 * 255 + 0.5);
        ++coverCount[x - g.origin];
      }
      p.y0 = FloorPixel(p.top);
      p.y1 = CeilPixel(p.bottom);
      p.wholeFrom = CeilPixel(p.top);
      p.wholeTo = FloorPixel(p.bottom);
      g.rowsFrom = std::min(g.rowsFrom, p.y0);
      g.rowsTo = std::max(g.rowsTo, p.y1);
      g.areas[n] = {p.x0, p.y0, p.x1, p.y1};
      ++n;
    }
    if (n > 0 && kept_) {
      g.op = ColumnsOp({held_.data() + first, next - first});
      g.runsFrom = chunk.runs.size();
      ColumnRuns({g.areas, static_cast<size_t>(n)}, chunk.runs);
      g.runsTo = chunk.runs.size();
    }
    first = next;
    if (n == 0) {
      chunk.groups.pop_back();
      continue;
    }
    int& edgeCount = g.edgeCount;
    edgeCount = 0;
    for (int i = 0; i < n; ++i) {
      const ScaledGroup::Placed& p = g.placed[i];
      g.edges[edgeCount++] = {p.y0, i};
      g.edges[edgeCount++] = {p.y1, i};
      if (p.wholeFrom != p.y0 && p.wholeFrom != p.y1) g.edges[edgeCount++] = {p.wholeFrom, i};
      if (p.wholeTo != p.y1 && p.wholeTo != p.y0 && p.wholeTo != p.wholeFrom)
        g.edges[edgeCount++] = {p.wholeTo, i};
    }
    std::sort(g.edges, g.edges + edgeCount,
              [](const ScaledGroup::Edge& a, const ScaledGroup::Edge& b) { return a.y < b.y; });
    chunk.rowsFrom = std::min(chunk.rowsFrom, g.rowsFrom);
    chunk.rowsTo = std::max(chunk.rowsTo, g.rowsTo);
  }
}

// The held column strokes off a whole ratio, a group of neighbours at a time: each group's
// background laid and its tiles marked, then its pixels written (WriteScaledGroup). Many are
// grouped in a few runs of strokes with the helper threads, then written in bands of rows.
void QtCanvas::DrawHeldScaledColumns() {
  const size_t count = held_.size();
  constexpr size_t kChunks = 4;
  const size_t chunks = Bands(0, height_, count) > 1 ? kChunks : 1;
  if (scaledChunks_.size() < chunks) scaledChunks_.resize(chunks);
  const auto group = [&](int chunk) {
    GroupScaled(count * chunk / chunks, count * (chunk + 1) / chunks, scaledChunks_[chunk]);
  };
  if (chunks == 1) {
    group(0);
  } else {
    SharedLoop shared(static_cast<int>(chunks), group);
    shared.Finish();
  }
  int rowsFrom = height_, rowsTo = 0;  // of all the groups
  for (size_t c = 0; c < chunks; ++c) {
    rowsFrom = std::min(rowsFrom, scaledChunks_[c].rowsFrom);
    rowsTo = std::max(rowsTo, scaledChunks_[c].rowsTo);
  }
  if (rowsFrom >= rowsTo) return;
  // The pixels of a row depend on that row alone, so the groups' rows are shared out in bands
  // of whole tile rows, each band laying, marking and writing all the groups in their order:
  // the pixels it writes were laid just now, in its thread's cache.
  const uint32_t color = heldColor_;
  const auto band = [&](int top, int bottom) {  // device rows top … bottom - 1
    for (size_t c = 0; c < chunks; ++c)
      for (const ScaledGroup& g : scaledChunks_[c].groups) {
        const int y0 = std::max(g.rowsFrom, top), y1 = std::min(g.rowsTo, bottom);
        if (y0 >= y1) continue;
        LayBackground(g.spanFrom, y0, g.spanTo, y1);
        if (kept_)
          TouchRuns(g.op, {scaledChunks_[c].runs.data() + g.runsFrom, g.runsTo - g.runsFrom}, top,
                    bottom);
        WriteScaledGroup(g, y0, y1, color);
      }
  };
  InTileBands(rowsFrom, rowsTo, Bands(rowsFrom, rowsTo, count), band);
}

// Rows rowsFrom … rowsTo - 1 in up to `bands` bands of whole tile rows, band(top, bottom) for
// each, shared with the helper threads when there are more than one.
void QtCanvas::InTileBands(int rowsFrom, int rowsTo, int bands,
                           const std::function<void(int, int)>& band) {
  if (bands <= 1) {
    band(rowsFrom, rowsTo);
    return;
  }
  const int firstTile = rowsFrom / kTile, tileRows = (rowsTo - 1) / kTile - firstTile + 1;
  const int perBand = (tileRows + bands - 1) / bands;
  SharedLoop shared((tileRows + perBand - 1) / perBand, [&](int b) {
    const int top = (firstTile + b * perBand) * kTile;
    band(std::max(top, rowsFrom), std::min(top + perBand * kTile, rowsTo));
  });
  shared.Finish();
}

// Held strokes are written by bands of rows with the helper threads when there are many over
// rows enough for each band to be a tile's height or more.
int QtCanvas::Bands(int rowsFrom, int rowsTo, size_t strokes) const {
  constexpr size_t kSharedStrokes = 256;
  constexpr int kMostBands = 8;
  if (!tricks_.sharedRows || strokes < kSharedStrokes) return 1;
  return std::clamp((rowsTo - rowsFrom) / kTile, 1, kMostBands);
}

// A group's rows top … bottom - 1: each device pixel written or blended as CoverRect writes it
// for each stroke in turn (the whole ones with the colour, those an edge cuts blended with the
// part inside), the strokes in the order they came on each pixel two of them share. Between the
// rows where a stroke of the group begins, ends or turns whole, what each device column gets is
// the same on every row: the colour, or the same blends in turn, which over the same pixel give
// the same result.
void QtCanvas::WriteScaledGroup(const ScaledGroup& g, int top, int bottom, uint32_t color) {
  constexpr int kSpan = ScaledGroup::kSpan, kCover = ScaledGroup::kCover;
  top = std::max(top, g.rowsFrom);
  bottom = std::min(bottom, g.rowsTo);
  if (top >= bottom) return;
  const int n = g.n, origin = g.origin, spanFrom = g.spanFrom;
  // For each device column of the group: the strokes over it in their order, and the blends it
  // gets in turn on the current rows.
  uint8_t covers[kSpan][kCover];
  uint8_t coverCount[kSpan];
  const int from = g.spanFrom - origin, to = g.spanTo - origin;
  std::fill(coverCount + from, coverCount + to, 0);
  for (int i = 0; i < n; ++i)
    for (int x = g.placed[i].x0 - origin; x < g.placed[i].x1 - origin; ++x)
      covers[x][coverCount[x]++] = static_cast<uint8_t>(i);
  // The columns that get the colour, and those that get blends: a bit each.
  constexpr int kWords = kSpan / 64;
  uint64_t colored[kWords] = {}, blended[kWords] = {};
  uint32_t alphas[kSpan][kCover];
  uint8_t blendCount[kSpan];
  // Four to a step where most columns get something: the pixel blended last and its result (or
  // the colour), and as masks, the columns whose pixel is kept and those whose result is known.
  constexpr int kPadded = kSpan + 4;
  uint32_t under[kPadded], result[kPadded], keep[kPadded], known[kPadded];
  std::fill(keep + from, keep + to + 4, ~0u);
  std::fill(known + from, known + to + 4, ~0u);
  int active = 0;  // columns that get something on the current rows
  // What column origin + x gets on row y and the rows after it up to the next edge.
  const auto program = [&](int x, int y) {
    int blends = 0;
    bool whole = false;
    for (int j = 0; j < coverCount[x]; ++j) {
      const ScaledGroup::Placed& p = g.placed[covers[x][j]];
      if (y < p.y0 || y >= p.y1) continue;
      const int k = origin + x - p.x0;
      uint32_t a = p.inner[k];
      if (y < p.wholeFrom || y >= p.wholeTo) {
        const double partY = std::min(p.bottom, y + 1.0) - std::max(p.top, static_cast<double>(y));
        a = static_cast<uint32_t>(p.partX[k] * partY * 255 + 0.5);
      }
      if (a >= 255) {
        whole = true;
        blends = 0;
      } else if (a > 0) {
        alphas[x][blends++] = a;
      }
    }
    const uint64_t bit = uint64_t{1} << (x % 64);
    active -= ((colored[x / 64] | blended[x / 64]) & bit) != 0;
    colored[x / 64] &= ~bit;
    blended[x / 64] &= ~bit;
    keep[x] = known[x] = ~0u;
    if (whole) {
      uint32_t pixel = color;
      for (int j = 0; j < blends; ++j) pixel = Blend(color, pixel, alphas[x][j]);
      colored[x / 64] |= bit;
      result[x] = pixel;
      keep[x] = 0;
      ++active;
    } else if (blends > 0) {
      blended[x / 64] |= bit;
      blendCount[x] = static_cast<uint8_t>(blends);
      uint32_t pixel = under[x] = 0;
      for (int j = 0; j < blends; ++j) pixel = Blend(color, pixel, alphas[x][j]);
      result[x] = pixel;
      keep[x] = known[x] = 0;
      ++active;
    }
  };
  // A column blended over the pixel it was blended over last gets the same again.
  const auto blendAt = [&](uint32_t& pixel, int x) {
    if (pixel != under[x]) {
      uint32_t blend = under[x] = pixel;
      for (int j = 0; j < blendCount[x]; ++j) blend = Blend(color, blend, alphas[x][j]);
      result[x] = blend;
    }
    pixel = result[x];
  };
  // Rows y … until - 1, which get what the columns are programmed with.
  const auto write = [&](int y, int until) {
#if defined(__SSE2__)
    if (2 * active >= to - from) {
      const auto at = [](const uint32_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      };
      for (int row = y; row < until; ++row) {
        uint32_t* line = reinterpret_cast<uint32_t*>(bits_ + row * stride_) + spanFrom;
        int x = from;
        for (; x + 4 <= to; x += 4) {
          uint32_t* four = line + (x - from);
          const __m128i pixels = at(four);
          const __m128i same = _mm_or_si128(_mm_cmpeq_epi32(pixels, at(under + x)), at(known + x));
          if (_mm_movemask_epi8(same) != 0xFFFF)
            for (int i = 0; i < 4; ++i)
              if (!known[x + i]) blendAt(four[i], x + i);
          const __m128i kept = at(keep + x);
          _mm_storeu_si128(reinterpret_cast<__m128i*>(four),
                           _mm_or_si128(_mm_and_si128(kept, pixels),
                                        _mm_andnot_si128(kept, at(result + x))));
        }
        for (; x < to; ++x) {
          uint32_t& pixel = line[x - from];
          if (!keep[x]) {
            if (known[x])
              pixel = result[x];
            else
              blendAt(pixel, x);
          }
        }
      }
      return;
    }
#endif
    const int wordFrom = from / 64, wordTo = (to - 1) / 64;
    for (int row = y; row < until; ++row) {
      uint32_t* line = reinterpret_cast<uint32_t*>(bits_ + row * stride_);
      for (int w = wordFrom; w <= wordTo; ++w) {
        for (uint64_t left = colored[w]; left; left &= left - 1) {
          const int x = w * 64 + std::countr_zero(left);
          line[origin + x] = result[x];
        }
        for (uint64_t left = blended[w]; left; left &= left - 1) {
          const int x = w * 64 + std::countr_zero(left);
          blendAt(line[origin + x], x);
        }
      }
    }
  };
  // Every column as it is on the first row, then at each edge after it the columns of the
  // strokes whose edges lie on that row, each worked out once.
  for (int x = from; x < to; ++x)
    if (coverCount[x] > 0) program(x, top);
  const ScaledGroup::Edge* const end = g.edges + g.edgeCount;
  const ScaledGroup::Edge* e =
      std::upper_bound(g.edges, end, top, [](int y, const ScaledGroup::Edge& edge) {
        return y < edge.y;
      });
  int y = top;
  while (true) {
    const int until = e < end ? std::min(e->y, bottom) : bottom;
    write(y, until);
    if (e == end || e->y >= bottom) break;
    y = e->y;
    uint64_t changed[kWords] = {};
    for (; e < end && e->y == y; ++e) {
      const ScaledGroup::Placed& p = g.placed[e->stroke];
      for (int x = p.x0 - origin; x < p.x1 - origin; ++x)
        changed[x / 64] |= uint64_t{1} << (x % 64);
    }
    for (int w = 0; w < kWords; ++w)
      for (uint64_t left = changed[w]; left; left &= left - 1)
        program(w * 64 + std::countr_zero(left), y);
  }
}

void QtCanvas::DrawHeldColumns() {
  DrawPendingCurves();
  if (held_.empty()) return;
  const uint64_t op = op_;  // of the drawing that has them written
  if (!Scaled()) {
    WriteHeldColumns(held_, true);
  } else if (ratio_ == std::floor(ratio_)) {
    // A whole number of device pixels per logical pixel: each stroke is that many columns of
    // device pixels, every one wholly covered.
    const int r = static_cast<int>(ratio_);
    constexpr size_t kGroup = WholeGroup::kStrokes;
    deviceHeld_.clear();
    wholeGroups_.clear();
    wholeRuns_.clear();
    int rowsFrom = height_, rowsTo = 0;  // of all the strokes
    for (size_t first = 0; first < held_.size(); first += kGroup) {
      const size_t last = std::min(first + kGroup, held_.size());
      WholeGroup& g = wholeGroups_.emplace_back();
      g.n = 0;
      g.columnsFrom = deviceHeld_.size();
      for (size_t i = first; i < last; ++i) {
        const HeldColumn& c = held_[i];
        const int x0 = std::max(c.x * r, 0), x1 = std::min((c.x + 1) * r, width_);
        const int top = std::max(c.top * r, 0), bottom = std::min((c.bottom + 1) * r, height_) - 1;
        if (x0 >= x1 || top > bottom) continue;
        g.areas[g.n++] = {x0, top, x1, bottom + 1};
        rowsFrom = std::min(rowsFrom, top);
        rowsTo = std::max(rowsTo, bottom + 1);
        for (int x = x0; x < x1; ++x) deviceHeld_.push_back({x, top, bottom});
      }
      g.columnsTo = deviceHeld_.size();
      if (g.n == 0) {
        wholeGroups_.pop_back();
      } else if (kept_) {
        g.op = ColumnsOp({held_.data() + first, last - first});
        g.runsFrom = wholeRuns_.size();
        ColumnRuns({g.areas, static_cast<size_t>(g.n)}, wholeRuns_);
        g.runsTo = wholeRuns_.size();
      }
    }
    // Each group laid, marked and written in turn, on rows top … bottom - 1: many strokes in
    // bands of whole tile rows with the helper threads, each band's pixels laid in its own
    // thread's cache.
    const auto band = [&](int top, int bottom) {
      for (const WholeGroup& g : wholeGroups_) {
        LayUnderColumns({g.areas, static_cast<size_t>(g.n)}, top, bottom);
        if (kept_)
          TouchRuns(g.op, {wholeRuns_.data() + g.runsFrom, g.runsTo - g.runsFrom}, top, bottom);
        WriteHeldColumns({deviceHeld_.data() + g.columnsFrom, g.columnsTo - g.columnsFrom}, false,
                         top, bottom);
      }
    };
    if (rowsFrom < rowsTo)
      InTileBands(rowsFrom, rowsTo, Bands(rowsFrom, rowsTo, held_.size()), band);
  } else {
    DrawHeldScaledColumns();
  }
  held_.clear();
  op_ = op;
}

// What lies under a group of column strokes, a tile column at a time from the highest top to
// the lowest bottom of those reaching it: a few calls where neighbouring strokes share tiles.
void QtCanvas::LayUnderColumns(std::span<const ColumnArea> areas, int clipTop, int clipBottom) {
  if (areas.empty()) return;
  int from = width_, to = 0;
  for (const ColumnArea& a : areas) {
    from = std::min(from, a.x0 / kTile);
    to = std::max(to, (a.x1 - 1) / kTile);
  }
  if (to - from >= static_cast<int>(areas.size())) {  // far apart: each on its own
    for (const ColumnArea& a : areas) {
      const int top = std::max(a.y0, clipTop), bottom = std::min(a.y1, clipBottom);
      if (top < bottom) LayBackground(a.x0, top, a.x1, bottom);
    }
    return;
  }
  for (int column = from; column <= to; ++column) {
    const int left = column * kTile, right = left + kTile;
    int top = height_, bottom = 0;
    for (const ColumnArea& a : areas)
      if (a.x1 > left && a.x0 < right) {
        top = std::min(top, a.y0);
        bottom = std::max(bottom, a.y1);
      }
    top = std::max(top, clipTop);
    bottom = std::min(bottom, clipBottom);
    if (top < bottom) LayBackground(left, top, right, bottom);
  }
}

// Columns of device pixels within the image, each written whole with the held colour, a group
// of neighbours at a time.
void QtCanvas::WriteHeldColumns(std::span<const HeldColumn> columns, bool touch, int clipTop,
                                int clipBottom) {
  constexpr int kGroup = 32;
  const size_t count = columns.size();
  for (size_t first = 0; first < count; first += kGroup) {
    const int n = static_cast<int>(std::min<size_t>(count - first, kGroup));
    const HeldColumn* group = columns.data() + first;
    int top = height_, bottom = -1;
    bool adjacent = true;  // columns x, x + 1, … x + n - 1
    for (int i = 0; i < n; ++i) {
      top = std::min(top, group[i].top);
      bottom = std::max(bottom, group[i].bottom);
      adjacent = adjacent && group[i].x == group[0].x + i;
    }
    if (kept_ && touch) {
      ColumnArea areas[kGroup];
      for (int i = 0; i < n; ++i)
        areas[i] = {group[i].x, group[i].top, group[i].x + 1, group[i].bottom + 1};
      TouchColumns({group, static_cast<size_t>(n)}, {areas, static_cast<size_t>(n)});
    }
    top = std::max(top, clipTop);
    bottom = std::min(bottom, clipBottom - 1);
    if (adjacent) {
      // Each row as a whole: every pixel of the group is written, a covered one with the colour
      // and the others with what they hold, which the compiler turns into a few wide blends.
      int tops[kGroup], bottoms[kGroup];
      for (int i = 0; i < n; ++i) {
        tops[i] = group[i].top;
        bottoms[i] = group[i].bottom;
      }
      const uint32_t color = heldColor_;
      for (int y = top; y <= bottom; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(bits_ + y * stride_) + group[0].x;
        for (int i = 0; i < n; ++i) row[i] = (y >= tops[i]) & (y <= bottoms[i]) ? color : row[i];
      }
      continue;
    }
    for (int y = top; y <= bottom; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(bits_ + y * stride_);
      for (int i = 0; i < n; ++i)
        if (y >= group[i].top && y <= group[i].bottom) row[group[i].x] = heldColor_;
    }
  }
}

void QtCanvas::Stroke(const QPolygon& points) {
  BeginStroke(points);
  if (bits_ && Scaled()) {
    // The painter draws nothing for a line of no length with the thin pen (a product of 0 in
    // work 5's shading), so nothing held is written for it either.
    if (PenWidth() <= 1 && GetPenStyle() == PenStyle::Solid &&
        std::all_of(points.begin(), points.end(), [&](QPoint p) { return p == points[0]; }))
      return;
    if (HoldScaledColumn(points, 0xFF000000u | PenColor())) return;
    if (!held_.empty()) DrawHeldColumns();  // curves held before them are drawn first
    ScaledStroke(points, 0xFF000000u | PenColor());
    return;
  }
  if (bits_) {
    const QRect bounds = points.boundingRect();
    const int pad = std::max(PenWidth(), 1) + 1;  // the pen and its caps around the points
    LayBackground(bounds.left() - pad, bounds.top() - pad, bounds.right() + 1 + pad,
                  bounds.bottom() + 1 + pad);
  }
  if (bits_ && HoldColumn(points, 0xFF000000u | PenColor())) return;
  DrawHeldColumns();
  if (!bits_ || !OnPixelGrid() || PenWidth() > 2) {
    PainterCanvas::Stroke(points);
    return;
  }
  const uint32_t color = 0xFF000000u | PenColor();
  if (GetPenStyle() == PenStyle::Dot) {
    if (PenWidth() <= 1 && points.size() == 2 && Inside(points[0]) && Inside(points[1]) &&
        (points[0].x() == points[1].x() || points[0].y() == points[1].y()))
      DottedLine(points[0], points[1], color);
    else
      PainterCanvas::Stroke(points);
  } else if (PenWidth() <= 1) {
    ThinPolyline(points, color);
  } else {
    WidePolyline(points, color);
  }
}

bool QtCanvas::Inside(QPoint p) const {
  return p.x() >= 0 && p.y() >= 0 && p.x() < width_ && p.y() < height_;
}

// The dotted pen lights every other pixel of a row or column line, starting with its first,
// and nothing for a line of no length.
void QtCanvas::DottedLine(QPoint a, QPoint b, uint32_t color) {
  if (a == b) return;
  const int n = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
  const int sx = (b.x() > a.x()) - (b.x() < a.x()), sy = (b.y() > a.y()) - (b.y() < a.y());
  Touch(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()) + 1,
        std::max(a.y(), b.y()) + 1);
  for (int i = 0; i <= n; i += 2)
    reinterpret_cast<uint32_t*>(bits_ + (a.y() + i * sy) * stride_)[a.x() + i * sx] = color;
}

void QtCanvas::Span(int x1, int x2, int y, uint32_t color) {
  if (y < 0 || y >= height_) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, 0);
  x2 = std::min(x2, width_ - 1);
  if (x1 > x2) return;
  Touch(x1, y, x2 + 1, y + 1);
  auto* row = reinterpret_cast<uint32_t*>(bits_ + y * stride_);
  std::fill(row + x1, row + x2 + 1, color);
}

void QtCanvas::Column(int x, int y1, int y2, uint32_t color) {
  if (x < 0 || x >= width_) return;
  if (y1 > y2) std::swap(y1, y2);
  y1 = std::max(y1, 0);
  y2 = std::min(y2, height_ - 1);
  Touch(x, y1, x + 1, y2 + 1);
  uchar* p = bits_ + y1 * stride_ + x * 4;
  for (int y = y1; y <= y2; ++y, p += stride_) *reinterpret_cast<uint32_t*>(p) = color;
}

// The one-pixel pen covers both ends of a row or column segment and nothing for a line of no
// length. A polyline with slanted segments is placed as Qt's stroker places it (PixelPolyline)
// when it lies inside the image and does not close on itself; otherwise QPainter strokes it.
void QtCanvas::ThinPolyline(const QPolygon& points, uint32_t color) {
  bool slanted = false, inside = true;
  for (int i = 0; i < points.size(); ++i) {
    inside = inside && Inside(points[i]);
    if (i > 0 && points[i - 1].x() != points[i].x() && points[i - 1].y() != points[i].y())
      slanted = true;
  }
  if (slanted) {
    if (!inside || points.front() == points.back()) {
      PainterCanvas::Stroke(points);
      return;
    }
    PixelPolyline::Stroke(points.constData(), static_cast<int>(points.size()),
                          [this, color](int x, int y) {
                            if (x >= 0 && y >= 0 && x < width_ && y < height_) {
                              reinterpret_cast<uint32_t*>(bits_ + y * stride_)[x] = color;
                              TouchPixel(x, y);
                            }
                          });
    return;
  }
  for (int i = 1; i < points.size(); ++i) {
    const QPoint a = points[i - 1], b = points[i];
    if (a == b) continue;
    if (a.x() == b.x())
      Column(a.x(), a.y(), b.y(), color);
    else
      Span(a.x(), b.x(), a.y(), color);
  }
}

// The round two-pixel pen through integer points covers the pixels whose centres lie within
// one pixel of the polyline.
void QtCanvas::WidePolyline(const QPolygon& points, uint32_t color) {
  for (int i = 1; i < points.size(); ++i) {
    const double ax = points[i - 1].x(), ay = points[i - 1].y();
    const double bx = points[i].x(), by = points[i].y();
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    const int x0 = static_cast<int>(std::min(ax, bx)) - 1, x1 = static_cast<int>(std::max(ax, bx));
    const int y0 = static_cast<int>(std::min(ay, by)) - 1, y1 = static_cast<int>(std::max(ay, by));
    for (int y = std::max(y0, 0); y <= std::min(y1, height_ - 1); ++y) {
      auto* row = reinterpret_cast<uint32_t*>(bits_ + y * stride_);
      const double cy = y + 0.5;
      for (int x = std::max(x0, 0); x <= std::min(x1, width_ - 1); ++x) {
        const double cx = x + 0.5;
        double u = len2 > 0 ? ((cx - ax) * dx + (cy - ay) * dy) / len2 : 0;
        u = std::clamp(u, 0.0, 1.0);
        const double ex = ax + u * dx - cx, ey = ay + u * dy - cy;
        if (ex * ex + ey * ey < 1.0) {
          row[x] = color;
          TouchPixel(x, y);
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Device pixels at ratios other than 1.

// [x0, x1) x [y0, y1) in device pixels: the whole pixels inside are filled (a large fill held
// back as at ratio 1), each pixel the edges cut is blended with the part of it inside.
void QtCanvas::CoverRect(double x0, double y0, double x1, double y1, uint32_t color) {
  constexpr int64_t kLargeFill = 1 << 16;  // pixels
  x0 = std::max(Snap(x0), 0.0);
  y0 = std::max(Snap(y0), 0.0);
  x1 = std::min(Snap(x1), static_cast<double>(width_));
  y1 = std::min(Snap(y1), static_cast<double>(height_));
  if (x0 >= x1 || y0 >= y1) return;
  const int ix0 = CeilPixel(x0), ix1 = FloorPixel(x1);
  const int iy0 = CeilPixel(y0), iy1 = FloorPixel(y1);
  if (ix0 < ix1 && iy0 < iy1) {
    if (tricks_.heldFills && (int64_t{ix1} - ix0) * (int64_t{iy1} - iy0) > kLargeFill) {
      HoldFill(ix0, iy0, ix1, iy1, color);
    } else {
      CoverBackground(ix0, iy0, ix1, iy1);
      FillPixels(ix0, iy0, ix1, iy1, color);
    }
  }
  if (ix0 == x0 && ix1 == x1 && iy0 == y0 && iy1 == y1) return;
  // The pixels cut by an edge: the rows above and below the whole ones, then the columns beside
  // them, each pixel once.
  const int ox0 = FloorPixel(x0), ox1 = CeilPixel(x1);
  const int oy0 = FloorPixel(y0), oy1 = CeilPixel(y1);
  const auto part = [](double lo, double hi, int pixel) {
    return std::min(hi, pixel + 1.0) - std::max(lo, static_cast<double>(pixel));
  };
  const auto blendPixel = [&](int x, int y) {
    const double cover = part(x0, x1, x) * part(y0, y1, y);
    const auto a = static_cast<uint32_t>(cover * 255 + 0.5);
    if (a == 0) return;
    uint32_t* p = reinterpret_cast<uint32_t*>(bits_ + y * stride_) + x;
    *p = a >= 255 ? color : Blend(color, *p, a);
  };
  const auto blendRow = [&](int y) {
    LayBackground(ox0, y, ox1, y + 1);
    Touch(ox0, y, ox1, y + 1);
    for (int x = ox0; x < ox1; ++x) blendPixel(x, y);
  };
  int partRows[2], rows = 0;
  if (oy0 < iy0) partRows[rows++] = oy0;
  if (iy1 < oy1 && (rows == 0 || oy1 - 1 != oy0)) partRows[rows++] = oy1 - 1;
  for (int i = 0; i < rows; ++i) blendRow(partRows[i]);
  if (iy0 >= iy1) return;
  const auto blendColumn = [&](int x) {
    LayBackground(x, iy0, x + 1, iy1);
    Touch(x, iy0, x + 1, iy1);
    for (int y = iy0; y < iy1; ++y) blendPixel(x, y);
  };
  if (ox0 < ix0) blendColumn(ox0);
  if (ix1 < ox1 && (ox1 - 1 != ox0 || ox0 >= ix0)) blendColumn(ox1 - 1);
}

void QtCanvas::ScaledStroke(const QPolygon& points, uint32_t color) {
  const int width = PenWidth();
  bool axisAligned = true, someUpright = false, repeated = false;
  for (int i = 1; i < points.size(); ++i) {
    const bool upright = points[i - 1].x() == points[i].x() || points[i - 1].y() == points[i].y();
    axisAligned = axisAligned && upright;
    someUpright = someUpright || upright;
    repeated = repeated || points[i - 1] == points[i];
  }
  const double r = ratio_;
  if (repeated && width <= 2) {
    // The painter strokes a point repeated as once (a curve that starts with a line of no
    // length), so the same is stroked here without the repeats; a line of no length at all
    // keeps the painter's own ends.
    QPolygon distinct;
    distinct.reserve(points.size());
    for (const QPoint& p : points)
      if (distinct.isEmpty() || distinct.back() != p) distinct << p;
    if (distinct.size() >= 2) {
      ScaledStroke(distinct, color);
      return;
    }
  }
  if (width > 2 || repeated) {  // wider pens, and the painter's own ends of lines of no length
    PainterCanvas::Stroke(points);
    return;
  }
  if (GetPenStyle() == PenStyle::Dot) {
    DrawPendingCurves();
    if (width <= 1 && points.size() == 2 && axisAligned)
      ScaledDots(points[0], points[1], color);
    else
      PainterCanvas::Stroke(points);
    return;
  }
  if (width <= 1 && points.size() == 2 && axisAligned) {
    // A one-pixel line along a row or column covers the pixels from end to end, as at ratio 1.
    DrawPendingCurves();
    const QPoint a = points[0], b = points[1];
    CoverRect(std::min(a.x(), b.x()) * r, std::min(a.y(), b.y()) * r,
              (std::max(a.x(), b.x()) + 1) * r, (std::max(a.y(), b.y()) + 1) * r, color);
    return;
  }
  if (tricks_.uprightLines && width <= 1 && r == 2 * std::floor(r / 2) &&
      points.size() <= kFewPoints && someUpright) {
    // A few lines at an even ratio (a cell's outline, an axis and its arrow): one along a row or
    // column covers whole device pixels, out to the point's centre where the polyline goes on
    // and half the pen beyond its first and last points, so it is written as a rectangle. The
    // slanted ones go on as polylines without ends where they meet it: where both cover a
    // pixel, the colour blended over the colour stays the colour, as the most of the two
    // coverages gives it.
    DrawPendingCurves();
    const int n = static_cast<int>(points.size());
    int from = -1;  // the first point of the slanted lines in a row
    for (int i = 1; i <= n; ++i) {
      const bool upright =
          i < n && (points[i - 1].x() == points[i].x() || points[i - 1].y() == points[i].y());
      if (i < n && !upright) {
        if (from < 0) from = i - 1;
        continue;
      }
      if (from >= 0) ScaledPolyline(points.mid(from, i - from), color, from == 0, i == n);
      from = -1;
      if (i == n) break;
      // Along the line, from centre to centre, the polyline's ends half a pixel further out.
      const QPoint a = points[i - 1], b = points[i];
      const double aEnd = i == 1 ? 0.5 : 0, bEnd = i == n - 1 ? 0.5 : 0;
      if (a.y() == b.y()) {
        const double step = a.x() < b.x() ? 1 : -1;
        const double ax = a.x() + 0.5 - step * aEnd, bx = b.x() + 0.5 + step * bEnd;
        CoverRect(std::min(ax, bx) * r, a.y() * r, std::max(ax, bx) * r, (a.y() + 1) * r, color);
      } else {
        const double step = a.y() < b.y() ? 1 : -1;
        const double ay = a.y() + 0.5 - step * aEnd, by = b.y() + 0.5 + step * bEnd;
        CoverRect(a.x() * r, std::min(ay, by) * r, (a.x() + 1) * r, std::max(ay, by) * r, color);
      }
    }
    return;
  }
  if (tricks_.uprightLines && width <= 1 && points.size() <= kFewPoints && someUpright &&
      UprightMiddles(points, color))
    return;
  ScaledPolyline(points, color);
}

// A few lines off an even ratio: the middle of a long one along a row or column, clear of the
// other lines and of its ends, is written as a rectangle from a whole device pixel to another,
// its edges across blended with the part of each pixel inside, as the pen's coverage gives
// them. The rest goes on as one polyline through the same points and the middles' ends, with
// the middles left out, so that where lines meet each pixel still gets the most any covers it.
// False when no line has such a middle.
bool QtCanvas::UprightMiddles(const QPolygon& points, uint32_t color) {
  constexpr int kLeast = 16;  // device pixels a middle is long at least
  const double r = ratio_, half = r / 2, reach = half + 2;
  const int n = static_cast<int>(points.size());
  const auto centre = [r](QPoint p) { return QPointF((p.x() + 0.5) * r, (p.y() + 0.5) * r); };
  QRectF boxes[kFewPoints];  // each line's centres and the pen's reach around them
  for (int i = 1; i < n; ++i)
    boxes[i] = QRectF(centre(points[i - 1]), centre(points[i]))
                   .normalized()
                   .adjusted(-reach, -reach, reach, reach);
  Curve curve{QPolygonF(), half, false, true, true, color, op_, {}};
  struct Middle {
    double x0, y0, x1, y1;
  };
  Middle middles[kFewPoints];
  int count = 0;
  curve.centres << centre(points[0]);
  for (int i = 1; i < n; ++i) {
    const QPointF a = centre(points[i - 1]), b = centre(points[i]);
    const bool row = a.y() == b.y();
    if (row || a.x() == b.x()) {
      const double along0 = row ? a.x() : a.y(), along1 = row ? b.x() : b.y();
      const double across = row ? a.y() : a.x();
      double lo = std::min(along0, along1) + reach, hi = std::max(along0, along1) - reach;
      for (int j = 1; j < n; ++j) {  // clear of the other lines that come near it
        if (j == i) continue;
        const QRectF& box = boxes[j];
        const double boxLo = row ? box.left() : box.top(), boxHi = row ? box.right() : box.bottom();
        const double acrossLo = row ? box.top() : box.left();
        const double acrossHi = row ? box.bottom() : box.right();
        if (acrossHi < across - reach || acrossLo > across + reach || boxHi < lo || boxLo > hi)
          continue;
        if (boxLo + boxHi < lo + hi)
          lo = std::max(lo, boxHi);
        else
          hi = std::min(hi, boxLo);
      }
      const double from = std::ceil(lo), to = std::floor(hi);
      if (to - from >= kLeast) {
        const bool forward = along1 > along0;
        const double first = forward ? from : to, last = forward ? to : from;
        curve.centres << (row ? QPointF(first, across) : QPointF(across, first));
        curve.skip |= uint64_t{1} << curve.centres.size();  // the line from it to the next
        curve.centres << (row ? QPointF(last, across) : QPointF(across, last));
        middles[count++] = row ? Middle{from, across - half, to, across + half}
                               : Middle{across - half, from, across + half, to};
      }
    }
    curve.centres << b;
  }
  if (count == 0) return false;
  DrawPendingCurves();
  LayUnderLines(points, static_cast<int>(std::ceil(half)) + 2);
  CoverCurve(curve, 0, height_ - 1);
  for (int i = 0; i < count; ++i)
    CoverRect(middles[i].x0, middles[i].y0, middles[i].x1, middles[i].y1, color);
  return true;
}

// The dotted pen paints dashes one pixel long, one pixel apart, from the centre of the first
// pixel to the centre of the last.
void QtCanvas::ScaledDots(QPoint a, QPoint b, uint32_t color) {
  const double r = ratio_;
  const bool row = a.y() == b.y();
  const double start = (row ? a.x() : a.y()) + 0.5, end = (row ? b.x() : b.y()) + 0.5;
  const double step = end > start ? 1 : -1, length = std::abs(end - start);
  const int across = row ? a.y() : a.x();
  // What lies under the line is laid once, then the dashes are written.
  const int lo = static_cast<int>(std::floor(std::min(start, end) * r)) - 1;
  const int hi = static_cast<int>(std::ceil(std::max(start, end) * r)) + 1;
  const int acrossLo = static_cast<int>(std::floor(across * r)) - 1;
  const int acrossHi = static_cast<int>(std::ceil((across + 1) * r)) + 1;
  if (row) {
    LayBackground(lo, acrossLo, hi, acrossHi);
    Touch(lo, acrossLo, hi, acrossHi);
  } else {
    LayBackground(acrossLo, lo, acrossHi, hi);
    Touch(acrossLo, lo, acrossHi, hi);
  }
  // At an even ratio every dash is whole device pixels across and along: they are written
  // straight, row by row of the line.
  const double from = across * r, to = (across + 1) * r;
  if (r == 2 * std::floor(r / 2) && from >= 0 && to <= (row ? height_ : width_)) {
    const int limit = row ? width_ : height_;
    std::vector<std::pair<int, int>>& dashes = dashSpans_;  // pixels along, lo … hi - 1
    // The lines of a grid run alike one after the other: their dashes are worked out once.
    const DashKey key{start, end, limit};
    if (!(key == evenDashes_)) {
      evenDashes_ = key;
      dashes.clear();
      for (double d = 0; d < length; d += 2) {
        const double p = start + step * d, q = start + step * std::min(d + 1, length);
        const int lo = std::max(static_cast<int>(std::min(p, q) * r), 0);
        const int hi = std::min(static_cast<int>(std::max(p, q) * r), limit);
        if (hi > lo) dashes.emplace_back(lo, hi);
      }
    }
    const int k0 = static_cast<int>(from), k1 = static_cast<int>(to);
    if (row) {
      const uint64_t two = (uint64_t{color} << 32) | color;  // the dashes of ratio 2
      for (int k = k0; k < k1; ++k) {
        uint32_t* line = reinterpret_cast<uint32_t*>(bits_ + k * stride_);
        for (const auto& [lo, hi] : dashes) {
          if (hi - lo == 2)
            std::memcpy(line + lo, &two, sizeof two);
          else
            std::fill(line + lo, line + hi, color);
        }
      }
    } else {
      for (const auto& [lo, hi] : dashes)
        for (int y = lo; y < hi; ++y)
          std::fill_n(reinterpret_cast<uint32_t*>(bits_ + y * stride_) + k0, k1 - k0, color);
    }
    return;
  }
  if (r < 1) {  // a device pixel may hold parts of two dashes: each is blended in turn
    for (double d = 0; d < length; d += 2) {
      const double p = start + step * d, q = start + step * std::min(d + 1, length);
      const double dashLo = std::min(p, q) * r, dashHi = std::max(p, q) * r;
      if (row)
        BlendRect(dashLo, across * r, dashHi, (across + 1) * r, color);
      else
        BlendRect(across * r, dashLo, (across + 1) * r, dashHi, color);
    }
    return;
  }
  // Elsewhere the dashes' ends and the line's sides cut device pixels. The gaps are a device
  // pixel wide or more, so each device pixel along the line lies in one dash at most: the part of
  // it the dashes cover is worked out once along the line, then blended on each device row (or
  // column) across it, as BlendRect blends each dash.
  const int limitAlong = row ? width_ : height_, limitAcross = row ? height_ : width_;
  const double a0 = std::max(Snap(across * r), 0.0);
  const double a1 = std::min(Snap((across + 1) * r), static_cast<double>(limitAcross));
  const int first = std::max(lo, 0), last = std::min(hi, limitAlong);  // pixels along
  if (a0 >= a1 || first >= last) return;
  // Each dash's pixels along, the part of each inside it: the pixels between its first and last
  // lie inside whole. They depend on the line's ends alone, so a grid's lines share them, and
  // the levels of the pixels on a row across with the same part across.
  const DashKey key{start, end, limitAlong};
  std::vector<std::pair<int, int>>& dashes = fractionSpans_;  // pixels along, lo … hi - 1
  std::vector<double>& part = dashParts_;
  if (!(key == fractionDashes_)) {
    fractionDashes_ = key;
    fractionLevels_.clear();
    part.resize(static_cast<size_t>(last - first));
    dashes.clear();
    for (double d = 0; d < length; d += 2) {
      const double p = start + step * d, q = start + step * std::min(d + 1, length);
      const double d0 = std::max(Snap(std::min(p, q) * r), 0.0);
      const double d1 = std::min(Snap(std::max(p, q) * r), static_cast<double>(limitAlong));
      if (d0 >= d1) continue;
      const int lo = FloorPixel(d0), hi = CeilPixel(d1);
      double* at = part.data() - first;
      if (hi - lo == 1) {
        at[lo] = d1 - d0;
      } else {
        at[lo] = (lo + 1.0) - d0;
        for (int i = lo + 1; i < hi - 1; ++i) at[i] = 1.0;
        at[hi - 1] = d1 - (hi - 1.0);
      }
      dashes.emplace_back(lo, hi);
    }
  }
  const auto levelsAt = [&](double partAcross) -> const uint8_t* {
    for (const DashLevels& l : fractionLevels_)
      if (l.partAcross == partAcross) return l.levels.data() - first;
    std::vector<uint8_t> levels(part.size());
    const double* at = part.data() - first;
    uint8_t* level = levels.data() - first;
    for (const auto& [lo, hi] : dashes)
      for (int i = lo; i < hi; ++i)
        level[i] = static_cast<uint8_t>(
            std::min(static_cast<uint32_t>(at[i] * partAcross * 255 + 0.5), 255u));
    fractionLevels_.push_back({partAcross, std::move(levels)});
    return fractionLevels_.back().levels.data() - first;
  };
  BlendMemo& memo = MemoFor(color);
  const auto blend = [color, &memo](uint32_t& pixel, uint32_t a) {
    if (a >= 255)
      pixel = color;
    else if (a > 0)
      pixel = memo.Over(pixel, a);
  };
  for (int k = FloorPixel(a0); k < CeilPixel(a1); ++k) {
    const double partAcross = std::min(a1, k + 1.0) - std::max(a0, static_cast<double>(k));
    const uint8_t* level = levelsAt(partAcross);
    if (row) {
      uint32_t* line = reinterpret_cast<uint32_t*>(bits_ + k * stride_);
      for (const auto& [lo, hi] : dashes)
        for (int i = lo; i < hi; ++i) blend(line[i], level[i]);
    } else {
      for (const auto& [lo, hi] : dashes)
        for (int i = lo; i < hi; ++i)
          blend(reinterpret_cast<uint32_t*>(bits_ + i * stride_)[k], level[i]);
    }
  }
}

// Writes [x0, x1) x [y0, y1) (device pixels), each pixel blended with the part of it inside;
// what lies under it is already laid and its tiles touched.
void QtCanvas::BlendRect(double x0, double y0, double x1, double y1, uint32_t color) {
  x0 = std::max(Snap(x0), 0.0);
  y0 = std::max(Snap(y0), 0.0);
  x1 = std::min(Snap(x1), static_cast<double>(width_));
  y1 = std::min(Snap(y1), static_cast<double>(height_));
  if (x0 >= x1 || y0 >= y1) return;
  const int ox0 = FloorPixel(x0), ox1 = CeilPixel(x1);
  const int oy0 = FloorPixel(y0), oy1 = CeilPixel(y1);
  if (ox0 == x0 && ox1 == x1 && oy0 == y0 && oy1 == y1) {  // whole pixels
    for (int y = oy0; y < oy1; ++y) {
      uint32_t* p = reinterpret_cast<uint32_t*>(bits_ + y * stride_);
      std::fill(p + ox0, p + ox1, color);
    }
    return;
  }
  for (int y = oy0; y < oy1; ++y) {
    const double partY = std::min(y1, y + 1.0) - std::max(y0, static_cast<double>(y));
    uint32_t* p = reinterpret_cast<uint32_t*>(bits_ + y * stride_);
    for (int x = ox0; x < ox1; ++x) {
      const double partX = std::min(x1, x + 1.0) - std::max(x0, static_cast<double>(x));
      const auto a = static_cast<uint32_t>(partX * partY * 255 + 0.5);
      if (a >= 255)
        p[x] = color;
      else if (a > 0)
        p[x] = Blend(color, p[x], a);
    }
  }
}

// A polyline through the centres of its points' pixels, the pen's logical width wide: the
// two-pixel pen round at its ends and joints, the one-pixel pen square at the ends. Each device
// pixel is blended once, with the most any part of the line covers it (PenCoverage).
void QtCanvas::ScaledPolyline(const QPolygon& points, uint32_t color, bool capStart,
                              bool capEnd) {
  const double r = ratio_;
  const bool round = PenWidth() > 1;
  const double half = (round ? PenWidth() : 1) * r / 2;
  const QRect bounds = points.boundingRect();
  const int reach = static_cast<int>(std::ceil(half)) + 2;
  Curve curve{QPolygonF(points.size()),
              half,
              round,
              capStart,
              capEnd,
              color,
              op_,
              {static_cast<int>(bounds.left() * r) - reach,
               static_cast<int>(bounds.top() * r) - reach,
               static_cast<int>((bounds.right() + 1) * r) + reach,
               static_cast<int>((bounds.bottom() + 1) * r) + reach}};
  for (int i = 0; i < points.size(); ++i)
    curve.centres[i] = QPointF((points[i].x() + 0.5) * r, (points[i].y() + 0.5) * r);
  // A long curve's rows are shared out in bands of whole tile rows: each band's pixels and tiles
  // are its own, and a pixel's coverage is the same whichever rows are worked out with it. Each
  // band goes through all the points, passing over those outside its rows, which costs little
  // beside the pixels once a curve has a few dozen points. Such curves drawn one after the other
  // (the harmonics and the signal over them, the reconstructions from the samples) go out
  // together, each band drawing all of them in their order.
  constexpr int kSharedPoints = 64;
  const int firstTile = std::max(curve.area.y0, 0) / kTile;
  const int lastTile = std::min(curve.area.y1, height_ - 1) / kTile;
  if (!tricks_.sharedRows || points.size() < kSharedPoints || lastTile <= firstTile) {
    DrawPendingCurves();
    if (points.size() <= kFewPoints)
      LayUnderLines(points, reach);
    else
      LayBackground(curve.area.x0, curve.area.y0, curve.area.x1, curve.area.y1);
    CoverCurve(curve, 0, height_ - 1);
    return;
  }
  pendingCurves_.push_back(std::move(curve));
}

// A few lines (a cell's outline, an axis and its arrow): what lies under each, `reach` device
// pixels around its points' pixels, not all the box around them, which what is drawn inside
// lays when it comes.
void QtCanvas::LayUnderLines(const QPolygon& points, int reach) {
  const double r = ratio_;
  for (int i = 1; i < points.size(); ++i) {
    const QPoint a = points[i - 1], b = points[i];
    LayBackground(static_cast<int>(std::min(a.x(), b.x()) * r) - reach,
                  static_cast<int>(std::min(a.y(), b.y()) * r) - reach,
                  static_cast<int>((std::max(a.x(), b.x()) + 1) * r) + reach,
                  static_cast<int>((std::max(a.y(), b.y()) + 1) * r) + reach);
  }
}

// The curve's pixels on rows top … bottom, each blended once with the most its pen covers it.
void QtCanvas::CoverCurve(const Curve& curve, int top, int bottom) {
  const uint32_t color = curve.color;
  const uint64_t op = curve.op;
  const auto write = [this, color, op](std::span<const PenCoverage::Stretch> stretches) {
    // The tiles are marked once for the rows of a drain that fall in the same tiles, over the
    // rectangle those rows wrote.
    int tileRow = -1, from = 0, to = -1, x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    const auto mark = [&] {
      if (y1 >= y0) MarkDrawn(x0, y0, x1 + 1, y1 + 1, op);
    };
    for (const PenCoverage::Stretch& s : stretches) {
      uint32_t* row = reinterpret_cast<uint32_t*>(bits_ + s.y * stride_);
      if (!BlendCovered(row, s.cover, s.x0, s.x1, color) || !kept_) continue;
      InkRow(s.y, s.x0, s.x1);
      if (s.y / kTile == tileRow && s.x0 / kTile == from && s.x1 / kTile == to) {
        x0 = std::min(x0, s.x0);
        x1 = std::max(x1, s.x1);
        y0 = std::min(y0, s.y);
        y1 = std::max(y1, s.y);
        continue;
      }
      mark();
      tileRow = s.y / kTile;
      from = s.x0 / kTile;
      to = s.x1 / kTile;
      x0 = s.x0;
      x1 = s.x1;
      y0 = y1 = s.y;
    }
    mark();
  };
  PenCoverage coverage(width_, height_, top, bottom);
  if (curve.round)
    coverage.Round(curve.centres, curve.half, write);
  else
    coverage.Square(curve.centres, curve.half, write, curve.capStart, curve.capEnd, curve.skip);
}

// The held curves in bands of whole tile rows, each band laying its own tiles under each curve
// first (in its thread's cache), then drawing the curves in their order.
void QtCanvas::DrawPendingCurves() {
  if (pendingCurves_.empty()) return;
  constexpr int kMostBands = 8;
  int firstTile = tileRows_, lastTile = -1;
  for (const Curve& c : pendingCurves_) {
    firstTile = std::min(firstTile, std::max(c.area.y0, 0) / kTile);
    lastTile = std::max(lastTile, std::min(c.area.y1, height_ - 1) / kTile);
  }
  const int tileRows = lastTile - firstTile + 1;
  const int perBand = (tileRows + kMostBands - 1) / kMostBands;
  const int bands = (tileRows + perBand - 1) / perBand;
  SharedLoop shared(bands, [&](int band) {
    const int top = (firstTile + band * perBand) * kTile;
    const int bottom = std::min(top + perBand * kTile, height_) - 1;
    for (const Curve& c : pendingCurves_) {
      if (c.area.y1 <= top || c.area.y0 > bottom) continue;
      LayBackground(c.area.x0, std::max(c.area.y0, top), c.area.x1,
                    std::min(c.area.y1, bottom + 1));
      CoverCurve(c, top, bottom);
    }
  });
  shared.Finish();
  pendingCurves_.clear();
}

// A text from its picture at the ratio, blended over what lies under it.
void QtCanvas::ScaledText(int x, int y, const QString& text) {
  const int q = period_;
  const int phaseX = ((x % q) + q) % q, phaseY = ((y % q) + q) % q;
  const TextCache::ScaledPicture& picture =
      texts_->Picture(fontNumber_, CurrentFont(), Metrics(), text, FontColor(), BrushColor(),
                      ratio_, q, phaseX, phaseY);
  ClearUpperVectorState();  // the lookup hashes the string with the wide registers
  if (picture.image.isNull()) return;
  const int px = static_cast<int>(std::lround((x - phaseX) * ratio_)) + picture.origin.x();
  const int py = static_cast<int>(std::lround((y - phaseY) * ratio_)) + picture.origin.y();
  LayBackground(px, py, px + picture.image.width(), py + picture.image.height());
  BlitOver(picture, px, py);
}

// A premultiplied picture over the pixels: opaque pixels copied, the others blended; each row's
// run of opaque pixels copied at once.
void QtCanvas::BlitOver(const TextCache::ScaledPicture& picture, int x, int y) {
  const QImage& image = picture.image;
  const int x0 = std::max(x, 0), x1 = std::min(x + image.width(), width_);
  const int y0 = std::max(y, 0), y1 = std::min(y + image.height(), height_);
  if (x0 >= x1 || y0 >= y1) return;
  Touch(x0, y0, x1, y1);
  const auto over = [](const uint32_t* from, uint32_t* to, int n) {
    for (int i = 0; i < n; ++i) {
      const uint32_t s = from[i], a = s >> 24;
      if (a == 255)
        to[i] = s;
      else if (a != 0)
        to[i] = s + Blend(to[i], 0, 255 - a);
    }
  };
  for (int row = y0; row < y1; ++row) {
    const auto* from = reinterpret_cast<const uint32_t*>(image.constScanLine(row - y));
    uint32_t* to = reinterpret_cast<uint32_t*>(bits_ + row * stride_);
    // The opaque run, within the part of the row inside the image.
    const auto [runFrom, runTo] = picture.opaque[static_cast<size_t>(row - y)];
    const int a = std::clamp(x + runFrom, x0, x1), b = std::clamp(x + runTo, a, x1);
    over(from + (x0 - x), to + x0, a - x0);
    std::memcpy(to + a, from + (a - x), sizeof(uint32_t) * static_cast<size_t>(b - a));
    over(from + (b - x), to + b, x1 - b);
  }
}
