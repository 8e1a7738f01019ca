#pragma once
// The assignment windows of the five works and the empty Form7.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "app/TaskPictures.h"

class QLabel;
class QPushButton;
class QScrollArea;
class TForm2;
class TForm3;
class TForm4;
class TForm6;
class TForm7;
class TForm8;
class TfrmLogo;

// The windows created hidden at start; they live until the end of the run.
struct TaskWindows {
  TForm7* Form7 = nullptr;
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;
  TfrmLogo* frmLogo = nullptr;  // a second splash window, never shown
  TForm6* Form6 = nullptr;
  TForm8* Form8 = nullptr;
  ~TaskWindows();
};

// Creates them, hidden, in the order Form7, Form2, Form3, Form4, frmLogo, Form6, Form8.
std::unique_ptr<TaskWindows> CreateTaskWindows();

// The task window at an index of the works' rows (0 … 4: works 1 … 5), or nullptr.
class TaskWindow;
TaskWindow* TaskWindowAt(const TaskWindows& windows, int index);

// The assignment a task window (by the same index) words, as lines to read: its labels in the
// order it places them, a label set in further to the right continuing the line before it.
// Empty for an index without a window.
QStringList TaskWindowLines(int index);

// The outer rectangle of a window moved, and if still too large shortened, so that it lies in
// the available area; a rectangle that already lies there is returned as it is.
QRect FitInto(QRect outer, const QRect& available);

// A window with a title bar and a resizable frame whose content lies in a scroll area, so that
// scroll bars appear when the content is larger than the client area. Its designed size is the
// outer size; the client area is that less a nominal frame (kFrame). Closing only hides it, so
// it comes back with its place and size.
class TaskWindow : public QWidget {
 public:
  // The frame of a sizeable window at 96 dots per inch: 8 px at the sides and the bottom, 8 px
  // plus a 23 px title bar at the top.
  static constexpr QSize kFrame{2 * 8, 8 + 31};

  // "ЗАКРЫТЬ": hides the window.
  void Button1Click();

  // Shows the window, or brings it to the front, where it was (at first its designed place);
  // a window that would reach beyond the available screen area is moved into it and, if still
  // too tall or wide, shortened: its scroll area then reaches the rest.
  void ShowWithin(const QRect& available);

  QPushButton* Button1 = nullptr;
  QScrollArea* ScrollBox() const { return scroll_; }
  // The widget holding the labels, pictures and the button, at their designed places.
  QWidget* Content() const { return content_; }

 protected:
  // The caption and the labels' texts are source texts of the context "TaskWindow" (marked
  // with QT_TRANSLATE_NOOP), shown in the interface's language.
  TaskWindow(const char* caption, QSize outerSize, QPoint position, int fontHeight);

  QLabel* AddLabel(int left, int top, const char* text, const QColor& color = Qt::black);
  QWidget* AddPicture(int left, int top, int width, int height, DrawnPicture picture);
  void AddCloseButton(int left, int top, int width, int height);

 private:
  void Extend(const QRect& item);

  QFont font_;
  QScrollArea* scroll_ = nullptr;
  QWidget* content_ = nullptr;
};

// The text font of the task windows: "MS Sans Serif" of the given height or, where the system
// lacks it, the sans fallback condensed to about its widths.
QFont TaskFont(int pixelHeight);

class TForm2 : public TaskWindow {
 public:
  TForm2();
};
class TForm3 : public TaskWindow {
 public:
  TForm3();
};
class TForm4 : public TaskWindow {
 public:
  TForm4();
};
class TForm6 : public TaskWindow {
 public:
  TForm6();
};
class TForm7 : public TaskWindow {
 public:
  TForm7();
};
class TForm8 : public TaskWindow {
 public:
  TForm8();
};
