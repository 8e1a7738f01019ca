#pragma once
// The drawing operations the displays and plotting routines use. The Qt implementation paints
// the main window's surface; the recording one keeps every call for tests.

#include <QString>
#include <cstdint>

#include "signals/VectorState.h"

// Colours as 0xRRGGBB.
using Rgb = uint32_t;
constexpr Rgb MakeRgb(int r, int g, int b) {
  return (static_cast<Rgb>(r) << 16) | (static_cast<Rgb>(g) << 8) | static_cast<Rgb>(b);
}
constexpr int RedOf(Rgb c) { return (c >> 16) & 0xFF; }
constexpr int GreenOf(Rgb c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Rgb c) { return c & 0xFF; }

// Button-face colour: the background of the main window and of all graph texts.
constexpr Rgb clBtnFace = MakeRgb(240, 240, 240);
constexpr Rgb clWhite = MakeRgb(255, 255, 255);
constexpr Rgb clBlack = MakeRgb(0, 0, 0);
constexpr Rgb clSilver = MakeRgb(192, 192, 192);
constexpr Rgb clRed = MakeRgb(255, 0, 0);
constexpr Rgb clBlue = MakeRgb(0, 0, 255);
constexpr Rgb clGreen = MakeRgb(0, 128, 0);

enum class PenStyle { Solid, Dot };

// The window font is 11 px high.
constexpr int kDefaultFontSize = 11;

class FrameLog;

QString FormatTickValue(float value);  // plot/GraphFrame.h

// A canvas hands control back to its caller with the wide vector registers cleared
// (signals/VectorState.h): from its making on, the caller computes at full speed between calls.
class Canvas {
 public:
  Canvas() { ClearUpperVectorState(); }  // whatever ran before the drawing may have used them
  virtual ~Canvas() = default;

  // Where the graph frames drawn on this canvas are recorded; nowhere unless set.
  void SetFrameLog(FrameLog* log) { frameLog_ = log; }
  FrameLog* GetFrameLog() const { return frameLog_; }

  // Size of the client area being drawn on.
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;

  // Text in the current font.
  virtual int TextWidth(const QString& text) = 0;
  virtual int TextHeight(const QString& text) = 0;
  // Writes text with its top-left corner at (x, y) in the font colour on the brush colour.
  virtual void TextOut(int x, int y, const QString& text) = 0;

  virtual void MoveTo(int x, int y) = 0;
  // Line from the current position to (x, y) with the current pen; (x, y) becomes current.
  // A zero-length line with a pen wider than 1 paints a filled disc of the pen's width.
  virtual void LineTo(int x, int y) = 0;
  // Fills [left, right) x [top, bottom) with the brush.
  virtual void FillRect(int left, int top, int right, int bottom) = 0;
  // Outline in the pen, inside in the brush, over [left, right) x [top, bottom).
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;

  virtual void SetPenColor(Rgb color) = 0;
  virtual void SetPenStyle(PenStyle style) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetBrushColor(Rgb color) = 0;
  virtual void SetFontColor(Rgb color) = 0;
  virtual void SetFontSize(int size) = 0;

  virtual Rgb PenColor() const = 0;
  virtual PenStyle GetPenStyle() const = 0;
  virtual int PenWidth() const = 0;
  virtual Rgb BrushColor() const = 0;
  virtual Rgb FontColor() const = 0;
  virtual int FontSize() const = 0;

  // The label of a grid value, FormatTickValue's text: a canvas that keeps what it learns of
  // texts from one drawing to the next may remember it.
  virtual QString TickLabel(float value) { return FormatTickValue(value); }

  // Fills the whole client area with the brush.
  void ClearClient() { FillRect(0, 0, ClientWidth(), ClientHeight()); }

 private:
  FrameLog* frameLog_ = nullptr;
};
