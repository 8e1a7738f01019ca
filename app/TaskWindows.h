#pragma once
// The assignment windows of the five works and the empty Form7.

#include <QWidget>
#include <memory>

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

// The task window of a work (1 … 5), or nullptr.
QWidget* TaskWindowOf(const TaskWindows& windows, int labNumber);

class TForm2 : public QWidget {
 public:
  TForm2();
};
class TForm3 : public QWidget {
 public:
  TForm3();
};
class TForm4 : public QWidget {
 public:
  TForm4();
};
class TForm6 : public QWidget {
 public:
  TForm6();
};
class TForm7 : public QWidget {
 public:
  TForm7();
};
class TForm8 : public QWidget {
 public:
  TForm8();
};
