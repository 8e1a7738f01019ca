#include "app/TaskWindows.h"

#include "app/Splash.h"

namespace {

void Setup(QWidget* w, const QString& caption, int width, int height, int left, int top) {
  w->setWindowTitle(caption);
  w->resize(width, height);
  w->move(left, top);
}

}  // namespace

TForm2::TForm2() {
  Setup(this, QStringLiteral("Восстановление методом Котельникова"), 659, 438, 301, 184);
}
TForm3::TForm3() {
  Setup(this, QStringLiteral("Исследование сигналов с ЧМ и АИМ."), 986, 640, 215, 127);
}
TForm4::TForm4() {
  Setup(this, QStringLiteral("Исследование спектров сигналов с АМ"), 695, 780, 339, 119);
}
TForm6::TForm6() {
  Setup(this, QStringLiteral("Синтез сигналов в базисе функций Уолша"), 804, 462, 278, 193);
}
TForm7::TForm7() { Setup(this, QStringLiteral("Form7"), 870, 640, 201, 107); }
TForm8::TForm8() {
  Setup(this, QStringLiteral("Исследование спектров сигналов"), 769, 811, 248, 141);
}

TaskWindows::~TaskWindows() {
  delete Form8;
  delete Form6;
  delete frmLogo;
  delete Form4;
  delete Form3;
  delete Form2;
  delete Form7;
}

std::unique_ptr<TaskWindows> CreateTaskWindows() {
  auto w = std::make_unique<TaskWindows>();
  w->Form7 = new TForm7;
  w->Form2 = new TForm2;
  w->Form3 = new TForm3;
  w->Form4 = new TForm4;
  w->frmLogo = new TfrmLogo;
  w->Form6 = new TForm6;
  w->Form8 = new TForm8;
  return w;
}

QWidget* TaskWindowOf(const TaskWindows& windows, int labNumber) {
  switch (labNumber) {
    case 1: return windows.Form6;
    case 2: return windows.Form2;
    case 3: return windows.Form3;
    case 4: return windows.Form4;
    case 5: return windows.Form8;
    default: return nullptr;
  }
}
