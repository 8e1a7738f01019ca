#pragma once
// How much of each device pixel a polyline's pen covers, off ratio 1, where the pen is `ratio`
// device pixels per logical pixel wide and its edges cut device pixels.
//
// A pixel is covered by how far its centre lies inside the pen's edge, with a pixel's width of
// blending across the edge: the round pen (round ends and joints) by the distance of the centre
// from the polyline, the square pen (square ends, no joints) by its distance from each segment's
// rectangle, the most any segment gives. Each part of the line is worked out row by row: the
// stretch of a row inside the pen, half a pixel within its edge, is wholly covered and set at
// once; only the pixels its edge crosses are worked out one by one. A round joint is worked out
// on the outside of the turn only, the pixels beyond both segments meeting there.
//
// The coverage of one polyline is gathered, then read row stretch by row stretch (each pixel
// the line covers lies in one or more of them; the stretches of consecutive segments on a row are
// merged), so that the picture's pixels are blended once each.

#include <QPolygonF>
#include <cstdint>
#include <cstring>
#include <vector>

class PenCoverage {
 public:
  // The pixels x0 … x1 of row y, some of which the line may cover.
  struct Stretch {
    int y, x0, x1;
  };

  // For an image of width x height device pixels. The coverage is held per thread, one polyline
  // at a time.
  PenCoverage(int width, int height);
  ~PenCoverage();
  PenCoverage(const PenCoverage&) = delete;
  PenCoverage& operator=(const PenCoverage&) = delete;

  // The polyline through `centres` (device coordinates, no two consecutive ones equal) with a
  // pen `half` device pixels to either side of it.
  void Round(const QPolygonF& centres, double half);
  void Square(const QPolygonF& centres, double half);

  // Calls write(y, x0, x1, cover) for each stretch gathered, cover[x] being the coverage of pixel
  // x of row y (0 … 255), and forgets what it gathered: a pixel in two stretches is covered in
  // the first only.
  template <typename Write>
  void Drain(Write write) {
    for (const Stretch& s : *stretches_) {
      uint8_t* cover = Row(s.y);
      write(s.y, s.x0, s.x1, static_cast<const uint8_t*>(cover));
      Forget(s);
    }
    stretches_->clear();
  }

 private:
  uint8_t* Row(int y) { return cover_ + static_cast<size_t>(y) * width_; }
  uint8_t* Note(int y, int x0, int x1);  // a stretch of row y; the row's coverage
  bool UprightSquare(double ax, double ay, double uy, double start, double end, double half, int y0,
                     int y1);
  void Forget(const Stretch& s) {
    std::memset(Row(s.y) + s.x0, 0, static_cast<size_t>(s.x1 - s.x0 + 1));
    latest_[s.y] = -1;
  }

  int width_, height_;
  // The thread's store: per device pixel, all zero between polylines; per row the latest stretch
  // noted on it, or -1; the stretches.
  uint8_t* cover_;
  int* latest_;
  std::vector<Stretch>* stretches_;
};
