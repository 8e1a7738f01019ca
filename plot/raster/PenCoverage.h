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
// on the outside of the turn only, the pixels beyond both segments meeting there, right after
// the segment that leaves it.
//
// The coverage is handed on row stretch by row stretch while the line is worked out, each pixel
// the line covers in one of them (what is noted on a row is held as one stretch until it is
// handed on), so that the picture's pixels are blended once each: a pixel left of every point
// still to come, by more than the pen reaches, is final, and the columns left of such a bound
// are handed on a band of columns at a time, while what they covered and the picture's rows
// there are still in the cache. A trace of one point per column hands its coverage on as it goes.

#include <QPolygonF>
#include <cstdint>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

class PenCoverage {
 public:
  // Pixels x0 … x1 of row y, cover[x] being the coverage of pixel x (0 … 255), some of which the
  // line may not cover.
  struct Stretch {
    int y, x0, x1;
    const uint8_t* cover;
  };

  // What takes the coverage, some stretches at a time: write(stretches), a span of Stretch. A view
  // of the caller's callable, for the call it is passed to.
  class Write {
   public:
    template <typename F>
      requires(!std::is_same_v<std::remove_cvref_t<F>, Write>)
    Write(F&& write)  // NOLINT(google-explicit-constructor): passed as the callable itself
        : callable_(const_cast<void*>(static_cast<const void*>(&write))),
          call_([](void* callable, std::span<const Stretch> stretches) {
            (*static_cast<std::remove_reference_t<F>*>(callable))(stretches);
          }) {}
    void operator()(std::span<const Stretch> stretches) const { call_(callable_, stretches); }

   private:
    void* callable_;
    void (*call_)(void*, std::span<const Stretch>);
  };

  // For an image of width x height device pixels, of whose rows only top … bottom are worked out
  // (all of them when bottom < top): a pixel's coverage does not depend on which rows are, so a
  // polyline's rows may be shared out in bands. The coverage is held per thread, one polyline at a
  // time: the writer does not use another PenCoverage on the same thread.
  PenCoverage(int width, int height, int top = 0, int bottom = -1);
  ~PenCoverage();
  PenCoverage(const PenCoverage&) = delete;
  PenCoverage& operator=(const PenCoverage&) = delete;

  // The polyline through `centres` (device coordinates, no two consecutive ones equal) with a
  // pen `half` device pixels to either side of it, every pixel it covers handed to `write` once
  // by the time they return.
  void Round(const QPolygonF& centres, double half, Write write);
  // The square pen's ends reach half beyond the first and last points, unless the line goes
  // on there as something else (capStart, capEnd false).
  // The lines whose bit is set in skip (bit i: from point i - 1 to point i) are left out: their
  // pixels are written otherwise.
  void Square(const QPolygonF& centres, double half, Write write, bool capStart = true,
              bool capEnd = true, uint64_t skip = 0);

 private:
  uint8_t* Row(int y) { return cover_ + static_cast<size_t>(y - rowsFrom_) * width_; }
  uint8_t* Note(int y, int x0, int x1);  // a stretch of row y; the row's coverage
  void Rows(int y0, int y1);             // rows y0 … y1 may be noted
  void Begin(const QPolygonF& centres, double half);
  void Final(int point, Write write);  // every part up to `point` is worked out
  void Drain(int limit, Write write);  // hands on the pixels left of column `limit`
  void Forget(const Stretch& s);
  // The steep stretch of a segment: within `across` of its line, alongLo … alongHi along it.
  struct Steep {
    double across, alongLo, alongHi;
  };
  template <typename Segment, typename Cover4, typename Part4, typename Whole, typename Part>
  void CoverSegment(const Segment& segment, double ax, double ay, double ux, double uy, Steep steep,
                    int y0, int y1, Cover4 cover4, Part4 part4, Whole whole, Part part);
  bool UprightSquare(double ax, double ay, double uy, double start, double end, double half, int y0,
                     int y1);

  int width_;
  int rowsFrom_, rowsTo_;  // the rows worked out
  // The thread's store: per device pixel of the rows worked out, all zero between polylines; per
  // row the first and last column noted and not yet handed on (first > last: none); per point of
  // the polyline, the columns left of which nothing is covered from that point on; the stretches
  // being handed on.
  uint8_t* cover_;
  int* first_;
  int* last_;
  std::vector<int>* bounds_;
  std::vector<Stretch>* handed_;
  std::vector<Stretch>* apart_;                              // stretches held apart from their rows
  int top_ = std::numeric_limits<int>::max(), bottom_ = -1;  // the rows that may hold some
  int drained_ = 0;  // the columns left of this are handed on
  int notes_ = 0;    // stretches noted since the last drain
};
