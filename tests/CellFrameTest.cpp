// A model works out a cell's x scale before anything is drawn: it must be the scale the cell's
// frame then gives, in the font of the canvas that draws it.

#include <gtest/gtest.h>

#include "app/WindowFont.h"
#include "plot/NullCanvas.h"
#include "plot/RecordingCanvas.h"
#include "state/LabState.h"
#include "tests/DrawingOps.h"
#include "works/CellFrame.h"

namespace {

TEST(CellFrameTest, ScaleAsTheFrameGivesIt) {
  LabStateGuard guard;
  const CellFrame cells[] = {
      {10, 53, 1014, 400, 0, -2, 12.566371f, 2, 1.5707964f, 0.5f, "Исследуемый сигнал", "wt, рад",
       "U, В"},
      {10, 53, 1910, 300, -0.5f, -1, 0.5f, 1, 0.25f, 0.5f, "Исходный сигнал", "t, мс", "U, В"},
      {957, 600, 1910, 800, 0, -3.1415927f, 16, 3.1415927f, 1, 1.5707964f, "Фазовый спектр",
       "f, кГц", "Ф(f), рад"},
      // Narrower than its labels: a negative scale.
      {10, 53, 50, 300, -0.5f, -1, 0.5f, 1, 0.25f, 0.5f, "Исходный сигнал", "t, мс", "U, В"},
  };
  RecordingCanvas recording(1920, 1080);
  NullCanvas window(1920, 1080, WindowFont());
  for (Canvas* canvas : {static_cast<Canvas*>(&recording), static_cast<Canvas*>(&window)})
    for (const CellFrame& cell : cells) {
      const float computed = FrameScaleX(cell, TextWidthOn(*canvas));
      DrawCellFrame(*canvas, cell);
      EXPECT_EQ(computed, labState.scaleX) << cell.title.toStdString() << " " << cell.right;
    }
  EXPECT_LT(FrameScaleX(cells[3], TextWidthOn(recording)), 0);
}

}  // namespace
