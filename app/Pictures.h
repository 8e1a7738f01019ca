#pragma once
// Pictures drawn in code: the toolbar images, the application icon and the start-screen
// background.

#include <QIcon>
#include <QImage>
#include <QPixmap>

// Toolbar image by index (32 x 32): 0 a chart with a red and a black curve on a grid,
// 1 a blue notebook, 2 a green arrow pointing left, 3 a door with a green arrow entering it,
// 4 a document with a slider, 5 a yellow question mark.
QPixmap ToolbarImage(int index);
QIcon AppIcon();
// The start-screen picture, 1185 x 888.
QImage BackgroundPicture();
