#pragma once
// Canvas on a QImage (the main window's retained surface, an exported picture). The client
// area is the image's size in logical pixels, its size divided by its device pixel ratio.
//
// On a 32-bit image at ratio 1 the lines are written straight into the pixels: a one-pixel pen
// along rows and columns, slanted polylines and dotted grid lines as Qt places their pixels,
// and the two-pixel round pen of the signal curves as the pixels whose centres lie
// within one pixel of the line. A text is painted once per font, colours and string into a
// small picture that later calls copy (unless its glyphs reach out of its box), and its
// measured width is kept likewise. Everything else, and every operation in the reference
// mode, is painted by QPainter; the tests hold the two modes to the same pixels.
//
// At any other ratio (2, 1.25, 1.5 …) the image holds device pixels and the same drawing is
// written there, each logical coordinate scaled once: fills and the one-pixel lines along rows
// and columns as rectangles of device pixels, the dotted pen as its dashes, polylines of the
// one- and two-pixel pens by how much of each device pixel the pen covers (worked out row by
// row, PenCoverage.h, and blended once per pixel), and a text from a picture painted at the
// ratio (per font, colours, string and where it falls on the device pixels), so it is as sharp
// as QPainter paints it. Line weights stay logical: the one-pixel pen
// is `ratio` device pixels wide. Where an edge cuts a device pixel the pixel is blended as
// antialiased painting blends it. The tests name the pixels in which this differs from QPainter.
//
// The call protocol. Some drawing is held back and done later, in this order of nesting:
//  1. a polyline: a run of LineTo with one pen is gathered (PainterCanvas) and stroked at the
//     next MoveTo, pen change or other drawing;
//  2. held columns: one-pixel vertical strokes of one colour (a product's shading, the lines
//     of a spectrum) are written a group of neighbouring columns at a time, at the next
//     drawing that is not such a stroke, a colour change, or the end;
//  3. owed tiles: a large fill is laid tile by tile under whatever is drawn over it later,
//     never where a later fill covers a tile whole, and where it is still owed at the end;
//  4. kept tiles (KeepTiles): a tile that a retained surface is known to hold in a fill's
//     colour is not laid again.
// So the image holds the finished picture only once the canvas is gone: while it lives,
// nobody else reads, writes, copies or resizes the image, and one canvas at a time draws on
// it. KeepTiles comes before the first drawing call. KeptTiles stay true only
// while every write into the image goes through canvases given them; whoever writes it
// otherwise resets them. A canvas, its TextCache and its KeptTiles belong to one thread.
//
// Every call returns with the upper halves of the vector registers cleared when it may have run
// Qt code that leaves them in use (see signals/VectorState.h), so that the caller's scalar
// maths runs at full speed between calls.

#include <QImage>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "plot/PainterCanvas.h"
#include "plot/raster/TextCache.h"

// The speed tricks of the image canvas, each of which can be turned off (the benchmarks compare
// with and without, LAB_BENCH_WITHOUT); the pixels are the same either way. What each saved in
// the window's events, measured on the shared build machine (CPU time, in-process A/B):
struct RasterTricks {
  bool textPictures = true;  // texts copied from their pictures, widths and tick labels
                             // remembered: 20-70 % of every redraw, 30x on texts alone
  bool heldFills = true;     // large fills laid tile by tile (owed tiles): 30-70 % at 3840 x 2160
  bool heldColumns = true;   // one-pixel column strokes written by groups of columns, by rows:
                             // work 5 16-21 % at 3840 x 2160, 2x on a product cell alone
  bool keptTiles = true;     // a retained surface's tiles not laid again in the colour they hold:
                             // 40-60 % at 3840 x 2160 (works 1-3)
  bool sharedRows = true;    // a long curve's rows off ratio 1, and many column strokes' off a
                             // whole ratio, shared out in bands with the helper threads
  bool uprightLines = true;  // a few lines' parts along rows and columns (outlines, axes) off
                             // ratio 1 written as rectangles: whole at an even ratio, their
                             // middles elsewhere
};

// What a surface kept from one drawing to the next is known to hold: the tiles laid whole with
// one colour and not drawn on since. A canvas given it lays such a tile again only in another
// colour. Whoever writes the surface otherwise (a new size, a copy) resets it.
//
// Each tile also carries what it holds as a signature: the colour it was last laid whole in
// and a hash of every drawing that wrote into it since, in their order (each drawing hashed
// with all that decides its pixels: its kind, coordinates, colours, pen, font and text). The
// canvas draws deterministically, so two drawings that leave a tile with the same signature,
// the colour known, left the same pixels there: a retained surface presents only the tiles
// whose signature a drawing changed.
class KeptTiles {
 public:
  static constexpr int kTile = 32;  // pixels
  void Reset() {
    solid_.clear();
    base_.clear();
    ink_.clear();
    inked_.clear();
    width_ = height_ = 0;
  }

 private:
  friend class QtCanvas;
  friend class RetainedSurface;  // reads which tiles a drawing changed
  std::vector<uint32_t> solid_;  // per tile, row by row: its colour, or 0 when not known
  std::vector<uint32_t> base_;   // the colour it was last laid whole in, or 0 when not known
  std::vector<uint64_t> ink_;    // what was written into it since, hashed; 0 for nothing
  // Where within the tile that was written (the rest holds the colour it was laid in), so that
  // laying it again in that colour lays only there: on each of its rows, the first and last
  // pixel written (first > last: none). A curve crossing a tile writes a few pixels of each row,
  // not the box around them.
  struct Inked {
    alignas(16) uint8_t x0[kTile], x1[kTile];
    Inked() {
      std::fill(std::begin(x0), std::end(x0), uint8_t{255});
      std::fill(std::begin(x1), std::end(x1), uint8_t{0});
    }
    // Rows top … bottom written within pixels left … right, all of the tile.
    void Add(int left, int top, int right, int bottom) {
      if (top == bottom)
        AddRow(left, top, right);
      else
        AddRows(left, top, right, bottom);
    }
    void AddRow(int left, int y, int right) {
      x0[y] = std::min(x0[y], static_cast<uint8_t>(left));
      x1[y] = std::max(x1[y], static_cast<uint8_t>(right));
    }
    void AddRows(int left, int top, int right, int bottom);
    int Pixels() const;   // within the rows' first and last, all together
    uint32_t Rows() const;  // bit r: row r was written
  };
  std::vector<Inked> inked_;
  int width_ = 0, height_ = 0;  // of the image they describe
};

class QtCanvas : public PainterCanvas {
 public:
  enum class Mode {
    Direct,     // plain lines written into the pixels where that is possible
    Reference,  // everything through QPainter
  };

  // With a text cache of its own, for as long as it lives.
  QtCanvas(QImage& image, const QFont& font, Mode mode = Mode::Direct);
  // With the text cache of the surface it draws on, and only the given tricks.
  QtCanvas(QImage& image, const QFont& font, TextCache& texts, RasterTricks tricks);
  ~QtCanvas() override;

  int TextWidth(const QString& text) override;
  void TextOut(int x, int y, const QString& text) override;
  void SetFontSize(int size) override;
  QString TickLabel(float value) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;

  // A part of the image that a control covers wholly on the screen (in pixels of the image): a
  // large fill still owed there at the end is not laid, since nobody would see it. Whatever
  // else is drawn there is drawn. Before the first drawing call.

  // Every drawing into this image goes through canvases given these tiles (or they are reset):
  // a background already there need not be laid again. Before the first drawing call.
  void KeepTiles(KeptTiles& tiles);

 protected:
  void Stroke(const QPolygon& points) override;
  void WillPaint(int left, int top, int right, int bottom) override;
  void Disc(int x, int y, int diameter) override;

 private:
  // A large fill (the whole client, a column of cells, a plot area) is held back on the tiles
  // it covers whole and laid tile by tile: under each later drawing first, never where a later
  // fill covers the tile, and wherever it is still owed at the end. Each pixel of a background
  // is then written once, not once more under every plot area laid over it.
  static constexpr int kTile = KeptTiles::kTile;
  struct TileSpan {
    int c0, r0, c1, r1;  // columns c0 … c1 - 1, rows r0 … r1 - 1; empty if c0 >= c1 or r0 >= r1
  };
  // The tiles wholly inside [x0, x1) x [y0, y1), which lies within the image; a tile cut by the
  // image's edge is whole when the area reaches that edge.
  TileSpan WholeTiles(int x0, int y0, int x1, int y1) const;
  void HoldFill(int left, int top, int right, int bottom, uint32_t color);
  void LayBackground(int left, int top, int right, int bottom);    // owed tiles meeting the area
  bool Relaid(int row, int column, uint32_t color) const;  // laid again only where drawn on
  bool LayInked(int row, int column, uint32_t color);
  void CoverBackground(int left, int top, int right, int bottom);  // a small fill comes
  void FillPixels(int left, int top, int right, int bottom, uint32_t color);
  // Something other than a whole tile's background was written into [left, right) x [top,
  // bottom): what the kept tiles knew of it is no longer so.
  void Touch(int left, int top, int right, int bottom) { TouchAs(op_, left, top, right, bottom); }
  void TouchAs(uint64_t op, int left, int top, int right, int bottom);  // drawn by op
  // The two halves of Touch, for a drawing that hands its pixels on row by row: the tiles
  // [left, right) x [top, bottom) (within the image) drawn on, and pixels x0 … x1 of row y
  // written.
  void MarkDrawn(int left, int top, int right, int bottom, uint64_t op);
  void InkRow(int y, int x0, int x1) {
    KeptTiles::Inked* inked = kept_->inked_.data() + static_cast<size_t>(y / kTile) * tileColumns_;
    const int r = y % kTile, c0 = x0 / kTile, c1 = x1 / kTile;
    if (c0 == c1) {
      inked[c0].AddRow(x0 - c0 * kTile, r, x1 - c0 * kTile);
      return;
    }
    inked[c0].AddRow(x0 - c0 * kTile, r, kTile - 1);
    for (int column = c0 + 1; column < c1; ++column) inked[column].AddRow(0, r, kTile - 1);
    inked[c1].AddRow(0, r, x1 - c1 * kTile);
  }
  void Filled(int x0, int y0, int x1, int y1, uint32_t color);  // within the image
  void TouchPixel(int x, int y) {
    if (!kept_) return;
    const size_t tile = static_cast<size_t>(y / kTile) * tileColumns_ + x / kTile;
    Drawn(tile);
    InkedAt(tile, x % kTile, y % kTile, x % kTile, y % kTile);
  }
  // The drawing now writing (op_) wrote into the tile, within its pixels x0 … x1, y0 … y1.
  void Drawn(size_t tile) { Drawn(tile, op_); }
  void Drawn(size_t tile, uint64_t op) {
    kept_->solid_[tile] = 0;
    kept_->ink_[tile] = InkAfter(kept_->ink_[tile], op);
  }
  void InkedAt(size_t tile, int x0, int y0, int x1, int y1) {
    kept_->inked_[tile].Add(x0, y0, x1, y1);
  }
  void DrawnWithin(size_t tile, int row, int column, int left, int top, int right, int bottom,
                   uint64_t op) {
    Drawn(tile, op);
    const int x = column * kTile, y = row * kTile;
    InkedAt(tile, std::max(left - x, 0), std::max(top - y, 0), std::min(right - 1 - x, kTile - 1),
            std::min(bottom - 1 - y, kTile - 1));
  }
  static uint64_t InkAfter(uint64_t ink, uint64_t op) {
    uint64_t h = (ink + 0x9E3779B97F4A7C15ull) ^ op;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
  }
  // The hash of the drawing about to write (op_): its kind and numbers with the canvas's
  // colours, pen and font. Only while tiles are kept.
  void BeginOp(uint64_t kind, uint64_t a = 0, uint64_t b = 0);
  void BeginStroke(const QPolygon& points);

  // One-pixel column strokes in a row (the shading of a product, the lines of a spectrum) are
  // held and written a group of neighbouring columns at a time, row by row: straight down one
  // column, every pixel of a large image lands in the same few cache sets.
  struct HeldColumn {
    int x, top, bottom;
  };
  bool HoldColumn(const QPolygon& points, uint32_t color);
  uint64_t ColumnOp(const HeldColumn& column) const;
  struct ColumnArea {
    int x0, y0, x1, y1;  // device pixels [x0, x1) x [y0, y1)
  };
  void TouchColumns(std::span<const HeldColumn> strokes, std::span<const ColumnArea> areas);
  // What lies under the strokes' areas, on rows clipTop … clipBottom - 1.
  void LayUnderColumns(std::span<const ColumnArea> areas, int clipTop, int clipBottom);
  uint64_t ColumnsOp(std::span<const HeldColumn> strokes) const;
  void ColumnRuns(std::span<const ColumnArea> areas, std::vector<ColumnArea>& runs) const;
  void TouchRuns(uint64_t op, std::span<const ColumnArea> runs, int top, int bottom);
  void DrawHeldColumns();
  // Written on rows clipTop … clipBottom - 1 only.
  void WriteHeldColumns(std::span<const HeldColumn> columns, bool touch, int clipTop = 0,
                        int clipBottom = std::numeric_limits<int>::max());
  int Bands(int rowsFrom, int rowsTo, size_t strokes) const;
  void InTileBands(int rowsFrom, int rowsTo, int bands, const std::function<void(int, int)>& band);
  static constexpr int kScaledColumnPixels = 4;  // device columns a held stroke may cover
  bool HoldScaledColumn(const QPolygon& points, uint32_t color);
  void DrawHeldScaledColumns();
  // Off a whole ratio, held strokes go in groups of neighbours: each stroke with the device
  // pixels it covers and how much of each, and the rows where what it gives them changes.
  struct ScaledGroup {
    ScaledGroup() {}  // filled in as its strokes come, not zeroed first (4 kB a group)
    static constexpr int kStrokes = 32;
    static constexpr int kSpan = 256;  // device columns a group may reach across
    static constexpr int kCover = 4;   // strokes a device column of a group may be covered by
    struct Placed {
      int x0, x1;  // device columns x0 … x1 - 1
      double partX[kScaledColumnPixels];
      uint32_t inner[kScaledColumnPixels];  // the coverage of each on a row it covers whole
      int y0, y1;                           // device rows y0 … y1 - 1
      int wholeFrom, wholeTo;               // of which these are covered whole
      double top, bottom;                   // its edges, snapped and within the image
    };
    struct Edge {
      int y, stroke;  // what the stroke gives its columns changes at row y
    };
    int n, origin, spanFrom, spanTo, rowsFrom, rowsTo;  // columns origin + 0 … origin + kSpan
    Placed placed[kStrokes];
    ColumnArea areas[kStrokes];
    int edgeCount;
    Edge edges[4 * kStrokes];  // by row
    uint64_t op;               // the group as one drawing in the kept tiles
    size_t runsFrom, runsTo;   // what it marks there: its chunk's runs[runsFrom … runsTo - 1]
  };
  struct ScaledChunk {  // the groups of a run of held strokes
    std::vector<ScaledGroup> groups;
    std::vector<ColumnArea> runs;  // what they mark in the kept tiles
    int rowsFrom, rowsTo;          // device rows of all of them
  };
  std::vector<ScaledChunk> scaledChunks_;
  void GroupScaled(size_t from, size_t to, ScaledChunk& chunk) const;
  std::vector<ColumnArea> columnRuns_;
  void WriteScaledGroup(const ScaledGroup& group, int top, int bottom, uint32_t color);
  std::vector<HeldColumn> held_;        // logical pixels (device pixels at ratio 1)
  std::vector<HeldColumn> deviceHeld_;  // at a whole ratio other than 1, its device columns
  // At a whole ratio, held strokes written together.
  struct WholeGroup {
    static constexpr int kStrokes = 32;
    int n;
    ColumnArea areas[kStrokes];     // each stroke's device pixels
    size_t columnsFrom, columnsTo;  // its columns in deviceHeld_
    uint64_t op;                    // the group as one drawing in the kept tiles
    size_t runsFrom, runsTo;        // what it marks there, in wholeRuns_
  };
  std::vector<WholeGroup> wholeGroups_;
  std::vector<ColumnArea> wholeRuns_;
  std::vector<double> dashParts_;  // ScaledDots: the part of each device pixel along a line
  std::vector<std::pair<int, int>> dashSpans_;  // and its dashes' pixels along
  struct DashKey {  // a dotted line, by its ends and the image's length along it
    double start = 0, end = 0;
    int limit = -1;
    bool operator==(const DashKey&) const = default;
  };
  DashKey evenDashes_;  // the line whose dashes at an even ratio dashSpans_ holds
  // Off an even ratio, the line whose dashes (pixels along) and parts of pixels these hold, and
  // the levels they give the pixels of a row (or column) across at each part across.
  DashKey fractionDashes_;
  std::vector<std::pair<int, int>> fractionSpans_;
  struct DashLevels {
    double partAcross;
    std::vector<uint8_t> levels;  // per pixel along, from the line's first
  };
  std::vector<DashLevels> fractionLevels_;
  uint32_t heldColor_ = 0;

  void Span(int x1, int x2, int y, uint32_t color);
  void Column(int x, int y1, int y2, uint32_t color);
  bool Inside(QPoint p) const;
  void DottedLine(QPoint a, QPoint b, uint32_t color);
  void ThinPolyline(const QPolygon& points, uint32_t color);
  void WidePolyline(const QPolygon& points, uint32_t color);

  void Blit(const QImage& picture, int x, int y);

  // The colour blended over a pixel with a coverage, remembered per coverage for the last pixel
  // it was blended over: a line's rims mostly lie over one background, so most blends are known.
  struct BlendMemo {
    uint32_t color = 0;
    uint32_t under[256] = {};  // 0: none (every pixel of the image is opaque)
    uint32_t result[256] = {};
    uint32_t Over(uint32_t pixel, uint32_t a);  // a in 1 … 254
  };
  BlendMemo& MemoFor(uint32_t color);
  BlendMemo memo_;

  // Off ratio 1 the same drawing lands on device pixels: every logical coordinate is scaled once,
  // and what QPainter paints there with antialiasing is written with the part of each device
  // pixel it covers.
  bool Scaled() const { return ratio_ != 1.0; }
  void CoverRect(double x0, double y0, double x1, double y1, uint32_t color);  // device pixels
  void BlendRect(double x0, double y0, double x1, double y1, uint32_t color);
  void ScaledStroke(const QPolygon& points, uint32_t color);
  static constexpr int kFewPoints = 8;  // a polyline of so many is a few lines, not a curve
  void ScaledDots(QPoint a, QPoint b, uint32_t color);
  // The square pen's ends only where capStart, capEnd (a polyline's part goes on otherwise).
  void ScaledPolyline(const QPolygon& points, uint32_t color, bool capStart = true,
                      bool capEnd = true);
  // A polyline off ratio 1 in device pixels: its points' centres, the pen's half width and
  // ends, the drawing's colour and hash, and the area its pen may reach, laid under it.
  struct Curve {
    QPolygonF centres;
    double half;
    bool round, capStart, capEnd;
    uint32_t color;
    uint64_t op;
    ColumnArea area;
    uint64_t skip = 0;  // bit i: the line from point i - 1 to point i is left out
  };
  bool UprightMiddles(const QPolygon& points, uint32_t color);
  void CoverCurve(const Curve& curve, int top, int bottom);
  void LayUnderLines(const QPolygon& points, int reach);
  // Long steep curves in a row are held and drawn together (DrawHeldColumns draws them first).
  std::vector<Curve> pendingCurves_;
  void DrawPendingCurves();
  void ScaledText(int x, int y, const QString& text);
  void BlitOver(const TextCache::ScaledPicture& picture, int x, int y);

  void Init(QImage& image, Mode mode);

  std::unique_ptr<TextCache> ownTexts_;
  TextCache* texts_;
  RasterTricks tricks_;
  QImage::Format format_ = QImage::Format_RGB32;
  int fontNumber_ = 0;
  std::vector<uint8_t> owed_;        // per tile, row by row: a held fill is still owed
  std::vector<uint32_t> tileColor_;  // and its colour
  // The bands of held curves lay their own rows of tiles (LayBackground) at once.
  std::atomic<int> owedCount_ = 0;
  KeptTiles* kept_ = nullptr;
  uint64_t op_ = 0;  // the hash of the drawing now writing, while tiles are kept
  int tileColumns_ = 0, tileRows_ = 0;
  uchar* bits_ = nullptr;       // null: no direct writing
  qsizetype stride_ = 0;        // bytes per row
  int width_ = 0, height_ = 0;  // device pixels
  double ratio_ = 1;            // device pixels per logical pixel
  int period_ = 1;  // the fewest logical pixels that make whole device pixels; 0: none small
};
