#pragma once
// A canvas that records every drawing call with the state it was made in. Text metrics are
// fixed, so coordinates that depend on text sizes are the same on every machine:
// at font size 11 every character is 6 px wide and a line of text is 13 px high; other sizes
// scale both by size / 11 (integer division).

#include <vector>

#include "plot/Canvas.h"

class RecordingCanvas : public Canvas {
 public:
  enum class Kind { TextOut, MoveTo, LineTo, FillRect, Rectangle };

  struct Op {
    Kind kind;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // LineTo: from (x1,y1) to (x2,y2); MoveTo/TextOut: x1,y1;
                                         // FillRect/Rectangle: left, top, right, bottom
    QString text;
    Rgb pen = clBlack;
    PenStyle style = PenStyle::Solid;
    int penWidth = 1;
    Rgb brush = clWhite;
    Rgb font = clBlack;
    int fontSize = kDefaultFontSize;
  };

  RecordingCanvas(int clientWidth = 1024, int clientHeight = 768)
      : width_(clientWidth), height_(clientHeight) {}

  static int CharWidth(int fontSize) { return 6 * fontSize / kDefaultFontSize; }
  static int LineHeight(int fontSize) { return 13 * fontSize / kDefaultFontSize; }

  int ClientWidth() const override { return width_; }
  int ClientHeight() const override { return height_; }

  int TextWidth(const QString& text) override { return text.size() * CharWidth(fontSize_); }
  int TextHeight(const QString&) override { return LineHeight(fontSize_); }
  void TextOut(int x, int y, const QString& text) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;

  void SetPenColor(Rgb color) override { pen_ = color; }
  void SetPenStyle(PenStyle style) override { style_ = style; }
  void SetPenWidth(int width) override { penWidth_ = width; }
  void SetBrushColor(Rgb color) override { brush_ = color; }
  void SetFontColor(Rgb color) override { font_ = color; }
  void SetFontSize(int size) override { fontSize_ = size; }

  Rgb PenColor() const override { return pen_; }
  PenStyle GetPenStyle() const override { return style_; }
  int PenWidth() const override { return penWidth_; }
  Rgb BrushColor() const override { return brush_; }
  Rgb FontColor() const override { return font_; }
  int FontSize() const override { return fontSize_; }

  int CurrentX() const { return curX_; }
  int CurrentY() const { return curY_; }

  const std::vector<Op>& Ops() const { return ops_; }
  void Clear() { ops_.clear(); }

  // Convenience filters.
  std::vector<Op> OfKind(Kind kind) const;
  std::vector<Op> Texts() const { return OfKind(Kind::TextOut); }
  std::vector<Op> Lines() const { return OfKind(Kind::LineTo); }
  // The first TextOut whose text equals the given one, or nullptr.
  const Op* FindText(const QString& text) const;

 private:
  Op Make(Kind kind) const;

  int width_, height_;
  int curX_ = 0, curY_ = 0;
  Rgb pen_ = clBlack;
  PenStyle style_ = PenStyle::Solid;
  int penWidth_ = 1;
  Rgb brush_ = clWhite;
  Rgb font_ = clBlack;
  int fontSize_ = kDefaultFontSize;
  std::vector<Op> ops_;
};
