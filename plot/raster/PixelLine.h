#pragma once
// An open polyline through integer points with a one-pixel pen, pixel for pixel as the raster
// engine of Qt strokes it with an aliased cosmetic pen and square caps.
//
// Each segment steps along its longer axis in 16.16 fixed point from 26.6 end points: the
// pixels are the rows (or columns) whose centres the segment passes, the minor coordinate
// rounded at each. The square caps add half a pixel at the two ends of the polyline, and at a
// joint where the line turns back along the same axis (unless that would start it one row or
// column before where the previous segment ended). Where segments join, the stroker keeps
// the line connected: the first pixel of a segment is dropped if the previous segment ended
// on it, and one is added before it when the line turns onto the other axis with a gap (or a
// diagonal step between two nearly axis-parallel parts) between the two.

#include <cstdint>
#include <cstdlib>
#include <utility>

class PixelPolyline {
 public:
  // Strokes the polyline points[0] … points[count - 1] (count >= 2, first and last points not
  // equal), calling plot(x, y) for every pixel; a pixel may come twice.
  template <typename Point, typename Plot>
  static void Stroke(const Point* points, int count, Plot plot) {
    PixelPolyline line;
    for (int i = 1; i < count; ++i) {
      const int caps = (i == 1 ? kCapBegin : 0) | (i == count - 1 ? kCapEnd : 0);
      line.Segment(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y(), caps, plot);
    }
  }

 private:
  enum Direction { kNone = 0, kDown = 1, kUp = 2, kRight = 4, kLeft = 8 };
  static constexpr int kVertical = kDown | kUp, kHorizontal = kRight | kLeft;
  static constexpr int kCapBegin = 1, kCapEnd = 2;

  struct Pixel {
    int64_t x = 0, y = 0;
  };

  template <typename Plot>
  void Segment(int x1, int y1, int x2, int y2, int caps, Plot plot) {
    // The same stepping along either axis: "major" is the longer one.
    const bool vertical = std::llabs(int64_t{x2} - x1) < std::llabs(int64_t{y2} - y1);
    if (vertical)
      Step(int64_t{y1} * 64, int64_t{x1} * 64, int64_t{y2} * 64, int64_t{x2} * 64, caps, kVertical,
           kDown, kUp, [&plot](int64_t major, int64_t minor) {
             plot(static_cast<int>(minor), static_cast<int>(major));
           });
    else
      Step(int64_t{x1} * 64, int64_t{y1} * 64, int64_t{x2} * 64, int64_t{y2} * 64, caps,
           kHorizontal, kRight, kLeft, [&plot](int64_t major, int64_t minor) {
             plot(static_cast<int>(major), static_cast<int>(minor));
           });
  }

  // One segment along its major axis a (x or y) with minor axis b; the joint rules compare
  // screen pixels, whichever axis each segment steps along.
  template <typename Plot>
  void Step(int64_t a1, int64_t b1, int64_t a2, int64_t b2, int caps, int axis, int forward,
            int backward, Plot plot) {
    if (a1 == a2) return;  // no length
    int direction = forward;
    const bool swapped = a1 > a2;
    if (swapped) {
      std::swap(a1, a2);
      std::swap(b1, b2);
      caps = ((caps & kCapBegin) << 1) | ((caps & kCapEnd) >> 1);
      direction = backward;
    }
    const int64_t inc = ((b2 - b1) * 65536) / (a2 - a1);
    int64_t b = b1 * 1024;
    // Turning back along the same axis: the joint gets a cap.
    if ((lastDirection_ ^ axis) == direction) caps |= swapped ? kCapEnd : kCapBegin;
    if (caps & kCapBegin) {
      a1 -= 32;
      b -= inc >> 1;
    }
    if (caps & kCapEnd) a2 += 32;

    int64_t a = (a1 + 32) >> 6;
    int64_t end = (a2 + 32) >> 6;
    // Screen pixels (x, y) of the segment's two ends, in drawing order.
    auto screen = [axis](int64_t major, int64_t minor) {
      return axis == kVertical ? Pixel{minor, major} : Pixel{major, minor};  // {x, y}
    };
    // A cap that reaches back to the row (column) after the previous segment's last pixel
    // starts on that row instead.
    if ((caps & kCapBegin) && hasLast_ && (axis == kVertical ? last_.y : last_.x) == a + 1) ++a;
    if (a == end) return;
    b += (((a * 64) + (inc > 0 ? 32 : 0) - a1) * inc) >> 6;

    Pixel first = screen(a, b >> 16);
    Pixel last = screen(end - 1, (b + (end - a - 1) * inc) >> 16);
    if (swapped) std::swap(first, last);

    const bool axisAligned = std::llabs(inc) < (1 << 14);
    if (hasLast_) {
      if (first.x == last_.x && first.y == last_.y) {
        // The previous segment ended on this pixel.
        if (swapped) {
          --end;
        } else {
          ++a;
          b += inc;
        }
      } else if (lastDirection_ != direction &&
                 ((axisAligned && lastAxisAligned_ && last_.x != first.x && last_.y != first.y) ||
                  std::llabs(last_.x - first.x) > 1 || std::llabs(last_.y - first.y) > 1)) {
        // A gap at the turn: one more pixel before the segment.
        if (swapped) {
          ++end;
        } else {
          --a;
          b -= inc;
        }
      }
    }
    lastDirection_ = direction;
    lastAxisAligned_ = axisAligned;
    do {
      plot(a, b >> 16);
      b += inc;
    } while (++a < end);
    last_ = last;
    hasLast_ = true;
  }

  bool hasLast_ = false;
  Pixel last_;  // where the previous segment ended
  int lastDirection_ = kNone;
  bool lastAxisAligned_ = false;
};
