#pragma once
// Canvas on a QImage (the main window's persistent drawing surface). Runs of LineTo with an
// unchanged pen are gathered into one polyline and painted together; repeated points and the
// inner points of straight vertical or horizontal runs are dropped, since they paint nothing new.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include "plot/Canvas.h"

class QtCanvas : public Canvas {
 public:
  QtCanvas(QImage& image, const QFont& font);
  ~QtCanvas() override;

  int ClientWidth() const override { return image_.width(); }
  int ClientHeight() const override { return image_.height(); }

  int TextWidth(const QString& text) override;
  int TextHeight(const QString& text) override;
  void TextOut(int x, int y, const QString& text) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void Rectangle(int left, int top, int right, int bottom) override;

  void SetPenColor(Rgb color) override;
  void SetPenStyle(PenStyle style) override;
  void SetPenWidth(int width) override;
  void SetBrushColor(Rgb color) override { brush_ = color; }
  void SetFontColor(Rgb color) override { fontColor_ = color; }
  void SetFontSize(int size) override;

  Rgb PenColor() const override { return penColor_; }
  PenStyle GetPenStyle() const override { return penStyle_; }
  int PenWidth() const override { return penWidth_; }
  Rgb BrushColor() const override { return brush_; }
  Rgb FontColor() const override { return fontColor_; }
  int FontSize() const override { return fontSize_; }

  // Paints what is still gathered; called before anything else is drawn and at the end.
  void Flush();

 private:
  void ApplyPen();
  void Disc(int x, int y, int diameter);

  QImage& image_;
  QPainter painter_;
  QFont font_;
  QFontMetrics metrics_;
  int fontSize_;
  Rgb penColor_ = clBlack;
  PenStyle penStyle_ = PenStyle::Solid;
  int penWidth_ = 1;
  Rgb brush_ = clWhite;
  Rgb fontColor_ = clBlack;
  int curX_ = 0, curY_ = 0;
  QPolygon path_;
};
