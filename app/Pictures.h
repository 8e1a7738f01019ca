#pragma once
// Pictures drawn in code: the toolbar images, the application icon and the start-screen
// background. All are painted afresh at the size and device pixel ratio they are shown at.

#include <QIcon>
#include <QPixmap>
#include <QWidget>

// Toolbar image by index (32 x 32 logical pixels): 0 a chart with a red and a black curve on a
// grid, 1 a blue notebook, 2 a green arrow pointing left, 3 a door with a green arrow entering
// it, 4 a document with a slider, 5 a yellow question mark.
QIcon ToolbarImage(int index);

// The application icon, from the same drawing as the icon the desktop shows.
QIcon AppIcon();

// The start-screen picture, designed at 1185 x 888 and stretched over the box.
class BackgroundPictureBox : public QWidget {
 public:
  explicit BackgroundPictureBox(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap picture_;
};
