// The pictures drawn in code are painted at the resolution they are shown at: at two device
// pixels per logical pixel they have detail that no enlarged one-to-one bitmap could have.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "app/Pictures.h"
#include "app/Splash.h"
#include "app/TaskPictures.h"

namespace {

// True when every 2 x 2 block of device pixels is of one colour, as in a doubled bitmap.
bool IsPixelDoubled(const QImage& image) {
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb c = image.pixel(x, y);
      if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
          image.pixel(x + 1, y + 1) != c)
        return false;
    }
  return true;
}

TEST(Pictures, ToolbarImagesAreDrawnAtTheDevicePixelRatio) {
  for (int index = 0; index < 6; ++index) {
    const QPixmap normal = ToolbarImage(index).pixmap(QSize(32, 32), 1.0);
    const QPixmap sharp = ToolbarImage(index).pixmap(QSize(32, 32), 2.0);
    EXPECT_EQ(normal.size(), QSize(32, 32)) << index;
    EXPECT_EQ(sharp.size(), QSize(64, 64)) << index;
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(32, 32)) << index;
    EXPECT_FALSE(IsPixelDoubled(sharp.toImage())) << index;
    // Not blank.
    EXPECT_NE(normal.toImage().pixel(16, 16), qRgba(0, 0, 0, 0)) << index;
  }
  // A disabled button shows its image greyed by the style, not as it is.
  const QIcon chart = ToolbarImage(0);
  EXPECT_NE(chart.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage(),
            chart.pixmap(QSize(32, 32), 1.0, QIcon::Normal).toImage());
}

TEST(Pictures, SplashAndTaskPicturesAreDrawnAtTheDevicePixelRatio) {
  const DrawnPicture pictures[] = {SplashPicture(),         PulseShapesPicture(),
                                   AmLineSpectrumPicture(), RadioPulsePicture(),
                                   LobedSpectrumPicture(),  FourSpectraPicture()};
  for (const DrawnPicture& picture : pictures) {
    const QImage sharp = picture.ToImage(2);
    EXPECT_EQ(sharp.size(), picture.size * 2);
    EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(picture.size));
    EXPECT_FALSE(IsPixelDoubled(sharp)) << picture.size.width();
  }
}

TEST(Pictures, AppIconComesInTheSizesADesktopAsksFor) {
  const QIcon icon = AppIcon();
  for (const int size : {16, 32, 48, 256}) {
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    // Opaque in the middle, transparent in the corner outside the rounded frame.
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << size;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
  }
}

}  // namespace
