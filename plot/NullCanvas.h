#pragma once
// A canvas that paints nothing but measures text in a real font, so that a display run on it
// lays its cells out exactly as on the screen: the way to run a display for its numbers alone.

#include <QFont>
#include <QFontMetrics>

#include "plot/Canvas.h"

class NullCanvas : public Canvas {
 public:
  NullCanvas(int width, int height, const QFont& font)
      : width_(width), height_(height), font_(font), metrics_(font) {
    fontSize_ = font_.pixelSize() > 0 ? font_.pixelSize() : kDefaultFontSize;
  }

  int ClientWidth() const override { return width_; }
  int ClientHeight() const override { return height_; }

  int TextWidth(const QString& text) override {
    const int width = metrics_.horizontalAdvance(text);
    ClearUpperVectorState();
    return width;
  }
  int TextHeight(const QString&) override { return metrics_.height(); }
  void TextOut(int, int, const QString&) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void FillRect(int, int, int, int) override {}
  void Rectangle(int, int, int, int) override {}

  void SetPenColor(Rgb color) override { pen_ = color; }
  void SetPenStyle(PenStyle style) override { style_ = style; }
  void SetPenWidth(int width) override { penWidth_ = width; }
  void SetBrushColor(Rgb color) override { brush_ = color; }
  void SetFontColor(Rgb color) override { fontColor_ = color; }
  void SetFontSize(int size) override {
    if (size == fontSize_) return;
    fontSize_ = size;
    font_.setPixelSize(size);
    metrics_ = QFontMetrics(font_);
    ClearUpperVectorState();
  }

  Rgb PenColor() const override { return pen_; }
  PenStyle GetPenStyle() const override { return style_; }
  int PenWidth() const override { return penWidth_; }
  Rgb BrushColor() const override { return brush_; }
  Rgb FontColor() const override { return fontColor_; }
  int FontSize() const override { return fontSize_; }

 private:
  int width_, height_;
  QFont font_;
  QFontMetrics metrics_;
  int fontSize_ = kDefaultFontSize;
  Rgb pen_ = clBlack;
  PenStyle style_ = PenStyle::Solid;
  int penWidth_ = 1;
  Rgb brush_ = clWhite;
  Rgb fontColor_ = clBlack;
};
