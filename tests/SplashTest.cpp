// The splash: its shape and place, and that it goes away by itself before the main window shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>

#include "app/MainWindow.h"
#include "app/Splash.h"
#include "state/LabState.h"

namespace {

TEST(Splash, IsCentredByIntegerDivisionAndCutToItsRegion) {
  TfrmLogo logo;
  logo.tmrCounter->stop();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(logo.frameGeometry(),
            QRect((screen.width() - 289) / 2, (screen.height() - 410) / 2, 289, 410));
  EXPECT_TRUE(logo.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(logo.mask(), QRegion(9, 30, 240, 370));
  // The picture covers the whole visible region.
  EXPECT_TRUE(logo.Image1->geometry().contains(QRect(9, 30, 240, 370)));
  const QImage picture = SplashPicture().ToImage();
  EXPECT_EQ(picture.size(), QSize(250, 385));
  EXPECT_EQ(picture.depth(), 32);
  EXPECT_EQ(logo.windowTitle(), QStringLiteral("frmLogo"));
}

TEST(Splash, ClosesByItselfAfterAboutASecondBeforeTheMainWindowShows) {
  const LabState saved = labState;
  // Only recorded, never used afterwards: the splash is freed by then.
  QList<QWidget*> shownDuringSplash;
  bool splashShown = false;
  QWidget* modal = nullptr;
  // Looks at the screen while the splash stands, from inside its modal loop.
  QTimer::singleShot(300, [&] {
    modal = QApplication::activeModalWidget();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) {
        shownDuringSplash << w;
        splashShown = splashShown || dynamic_cast<TfrmLogo*>(w) != nullptr;
      }
  });

  QElapsedTimer clock;
  clock.start();
  TfrmMain window(TfrmMain::Options{.showSplash = true});
  const qint64 elapsed = clock.elapsed();

  ASSERT_EQ(shownDuringSplash.size(), 1);
  EXPECT_TRUE(splashShown);
  EXPECT_EQ(modal, shownDuringSplash.first());
  EXPECT_GE(elapsed, 900);   // a coarse 1000 ms timer may fire a little early
  EXPECT_LT(elapsed, 5000);  // and it did fire, without any input
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_EQ(dynamic_cast<TfrmLogo*>(w), nullptr) << "the splash was not freed";
  EXPECT_FALSE(window.isVisible());
  labState = saved;
}

}  // namespace
