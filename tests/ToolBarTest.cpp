// The toolbar at any window size: every shown item keeps its own place, so a click lands on the
// control under the pointer.

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "app/MainWindow.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"

namespace {

TEST(ToolBar, ShownItemsNeverOverlapHoweverNarrowTheWindow) {
  const LabState saved = labState;
  FakeUi ui;
  auto w = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
  w->show();
  for (const int width : {1366, 800, 640, 400, 300, 120}) {
    w->resize(width, 500);
    QTest::qWait(0);  // the layout runs on posted events
    SCOPED_TRACE(width);
    std::vector<QRect> items;
    for (QWidget* child : w->ToolBar1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) items.push_back(child->geometry());
    ASSERT_GE(items.size(), 6u);
    for (std::size_t i = 0; i < items.size(); ++i) {
      for (std::size_t j = i + 1; j < items.size(); ++j)
        EXPECT_FALSE(items[i].intersects(items[j])) << i << " and " << j;
    }
    // The whole row fits: the last item ends inside the window.
    for (const QRect& r : items) EXPECT_LE(r.right(), w->width() - 1);
  }
  w.reset();
  labState = saved;
}

}  // namespace
