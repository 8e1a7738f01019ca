#pragma once
// The illustrations of the task windows, drawn in code.

#include <QImage>
#include <QSize>
#include <QWidget>

class QPainter;

// A picture drawn in code rather than stored as pixels, so it is painted at whatever resolution
// the screen has: its size in logical pixels and its drawing from the top-left corner.
struct DrawnPicture {
  QSize size;
  void (*draw)(QPainter& painter) = nullptr;

  // The picture as pixels, device pixels per logical pixel as given.
  QImage ToImage(qreal devicePixelRatio = 1) const;
};

// The three pulse shapes as they are written in a line of text: a rectangular, a sawtooth and a
// triangular pulse separated by commas, 137 x 25 on a transparent ground. The first glyph ends
// before x = 41, so a box 41 px wide shows the rectangular pulse alone.
DrawnPicture PulseShapesPicture();

// A target line spectrum of an amplitude-modulated signal: the carrier and two side lines with
// their amplitudes and frequencies, 242 x 113.
DrawnPicture AmLineSpectrumPicture();

// A radio pulse (a carrier burst under a rectangular envelope) with its time marks, 475 x 225.
DrawnPicture RadioPulsePicture();

// A target spectrum of lines under several sin(x)/x lobes over a frequency axis, 648 x 130.
DrawnPicture LobedSpectrumPicture();

// Four small target amplitude spectra, a constant component and the first harmonic each, at four
// frequencies, 553 x 148.
DrawnPicture FourSpectraPicture();

// A picture box: draws its picture at its own size from the top-left corner, clipped to the box
// (no stretching, no centring), at the screen's device pixel ratio.
class PictureBox : public QWidget {
 public:
  PictureBox(QWidget* parent, DrawnPicture picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DrawnPicture picture_;
};
