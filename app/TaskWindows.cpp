/*
 * Builds fixed-layout assignment windows: the constructors place translated labels, pictures and a
 * close button at pixel coordinates on a content widget inside a scroll area. Placed items report
 * their geometry to Extend, which grows the content's minimum size and so decides when scroll bars
 * appear. TaskWindows owns one set of windows, TaskWindowAt finds one by index, and ShowWithin
 * fits it into the screen area before showing it. TaskWindowLines turns the same labels back into
 * running text by their order, position, colour and trailing spaces, so moving or rewording a
 * label can change that text too.
 */
#include "app/TaskWindows.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "core/ErrorDisplay.h"
#include "core/TranslatedText.h"
#include "app/Splash.h"
#include "app/TaskPictures.h"
#include "app/WindowFont.h"
#include "plot/Canvas.h"

namespace {

const QString kDesignFamily = QStringLiteral("MS Sans Serif");
const QColor kGreen(RedOf(clGreen), GreenOf(clGreen), BlueOf(clGreen));
const QColor kFace(RedOf(clBtnFace), GreenOf(clBtnFace), BlueOf(clBtnFace));

// The sans fallback sets Cyrillic about a sixth wider than the designed font; condensed to this
// stretch, the longest lines end where the design has them and stay inside their windows.
constexpr int kFallbackStretch = 82;

// The context must be the one named in the QT_TRANSLATE_NOOP marks; otherwise the lookup finds
// nothing and Qt gives back the source text.
QString Translated(const char* text) { return QCoreApplication::translate("TaskWindow", text); }

}  // namespace

// QFontInfo tells which family the system really matched, which can differ from the one requested.
// The stretch is a percentage of the normal width: at 82, a line of 500 px takes about 410.
QFont TaskFont(int pixelHeight) {
  QFont font = FontOrSans(kDesignFamily, pixelHeight);
  if (QFontInfo(font).family().compare(kDesignFamily, Qt::CaseInsensitive) != 0)
    font.setStretch(kFallbackStretch);
  return font;
}

// The window has no parent, so its creator must delete it. kFrame takes 16 by 39 off the outer
// size: 804 x 462 leaves a client area of 788 x 423.
TaskWindow::TaskWindow(const char* caption, QSize outerSize, QPoint position, int fontHeight)
    : QWidget(nullptr), font_(TaskFont(fontHeight)) {
  SetTranslated(this, "windowTitle", "TaskWindow", caption);
  setFont(font_);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kFace);
  pal.setColor(QPalette::Button, kFace);
  // Labels inherit this black, and TaskWindowLines takes any other text colour for a heading; with
  // a theme's light text colour, plain lines would count as headings.
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  setAutoFillBackground(true);

  // Made without a parent because setWidget hands it to the scroll area, which goes with the
  // window. It has no layout, so the minimum size set by Extend is what tells the area to scroll.
  content_ = new QWidget;
  scroll_ = new QScrollArea(this);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);  // the content fills a larger window, never less than itself
  scroll_->setWidget(content_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);

  // Qt sizes the client area; the designed size includes the frame.
  resize(outerSize - kFrame);
  move(position);
}

// WA_DeleteOnClose is not set, so close() leaves the object alive and the pointers in TaskWindows
// valid.
void TaskWindow::Button1Click() { close(); }

// The size is cut before the position is clamped, since std::clamp needs a lower bound not above
// the upper one. In an area of 1024 x 768 at 0,0, a window of 695 x 780 at 339,119 becomes 695 x
// 768; its left may then be at most 1023 + 1 - 695 = 329 and its top only 0, so it ends at 329,0.
// The + 1 is there because QRect::right() and bottom() name the last pixel inside.
QRect FitInto(QRect outer, const QRect& available) {
  outer.setWidth(std::min(outer.width(), available.width()));
  outer.setHeight(std::min(outer.height(), available.height()));
  outer.moveLeft(std::clamp(outer.left(), available.left(), available.right() + 1 - outer.width()));
  outer.moveTop(std::clamp(outer.top(), available.top(), available.bottom() + 1 - outer.height()));
  return outer;
}

void TaskWindow::ShowWithin(const QRect& available) {
  // Before the window manager has framed the window its frame is not known: the nominal one.
  const QSize known = frameGeometry().size() - size();
  const QSize frame = known.isEmpty() ? kFrame : known;
  // pos() is the corner of the frame but size() is the client area, so the frame is added for the
  // comparison and taken off again for resize().
  const QRect outer(pos(), size() + frame);
  const QRect fitted = FitInto(outer, available);
  if (fitted.size() != outer.size()) resize(fitted.size() - frame);
  if (fitted.topLeft() != outer.topLeft()) move(fitted.topLeft());
  show();
  raise();
  activateWindow();
}

// The minimum only grows, so items can be added in any order, and a label that becomes shorter in
// another language does not shrink it. In TForm4 the button ends at 818 + 45 = 863 against a
// client height of 780 - 39 = 741, so the window scrolls; in TForm3 it ends at 560 + 41 = 601,
// exactly the client height.
void TaskWindow::Extend(const QRect& item) {
  const QSize size =
      content_->minimumSize().expandedTo(QSize(item.x() + item.width(), item.y() + item.height()));
  content_->setMinimumSize(size);
}

// The callback keeps the text pointer, so the text must outlive the label; callers pass string
// literals. Sizing happens inside the callback because it depends on the translation.
// TaskWindowLines reads the texts right after construction and relies on the callback having run
// by then.
QLabel* TaskWindow::AddLabel(int left, int top, const char* text, const QColor& color) {
  auto* label = new QLabel(content_);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font_);
  if (color != Qt::black) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
  }
  label->move(left, top);
  OnLanguage(label, "text", [this, label, text] {
    label->setText(Translated(text));
    label->adjustSize();  // labels size themselves to their text
    Extend(label->geometry());
  });
  return label;
}

QWidget* TaskWindow::AddPicture(int left, int top, int width, int height, DrawnPicture picture) {
  auto* box = new PictureBox(content_, picture);
  box->setGeometry(left, top, width, height);
  Extend(box->geometry());
  return box;
}

// Button1 stays null in a window that does not call this, such as TForm7.
void TaskWindow::AddCloseButton(int left, int top, int width, int height) {
  Button1 = new QPushButton(content_);
  SetTranslated(Button1, "text", "TaskWindow", QT_TRANSLATE_NOOP("TaskWindow", "ЗАКРЫТЬ"));
  Button1->setFont(font_);
  Button1->setGeometry(left, top, width, height);
  connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });
  Extend(Button1->geometry());
}

// Work 1.
TForm6::TForm6()
    : TaskWindow(QT_TRANSLATE_NOOP("TaskWindow", "Синтез сигналов в базисе функций Уолша"),
                 {804, 462}, {278, 193}, 20) {
  AddLabel(78, 26, QT_TRANSLATE_NOOP("TaskWindow", "1. Механизм формирования спектра Уолша."));
  AddLabel(78, 52, QT_TRANSLATE_NOOP("TaskWindow", "2. Прямоугольный импульс со скважностью Q."));
  // The trailing space tells TaskWindowLines that the sentence goes on in the next label; without
  // it the two would be read as separate lines.
  AddLabel(26, 103,
           QT_TRANSLATE_NOOP(
               "TaskWindow",
               "Изучить расчет коэффициентов Ск спектра Уолша на примере  прямоугольных и "));
  AddLabel(26, 129,
           QT_TRANSLATE_NOOP(
               "TaskWindow",
               "синусоидальных колебаний. Внести в отчет расчет ненулевых коэффициентов Ск."));
  AddLabel(26, 181, QT_TRANSLATE_NOOP("TaskWindow", "1. Синтез с использованием 16 функций Уолша"));
  AddLabel(
      26, 215,
      QT_TRANSLATE_NOOP("TaskWindow",
                        "Получить восстановленные с помощью функций Уолша сигналы (все 3 вида), "));
  AddLabel(
      26, 241,
      QT_TRANSLATE_NOOP("TaskWindow", "зарисовать их (кроме случаев, когда Ск=0) и их спектры. "));
  AddLabel(26, 267, QT_TRANSLATE_NOOP("TaskWindow", "Прямоугольный сигнал. Изменить Ти=2,3,4 мс."));
  AddLabel(26, 293, QT_TRANSLATE_NOOP("TaskWindow", "Пилообразный. Менять нечего."));
  AddLabel(26, 319, QT_TRANSLATE_NOOP("TaskWindow", "Синусоидальный. Нач. фаза = 0,45,90°."));
  AddCloseButton(370, 370, 131, 45);
}

// Work 2.
TForm2::TForm2()
    : TaskWindow(QT_TRANSLATE_NOOP("TaskWindow", "Восстановление методом Котельникова"), {659, 438},
                 {301, 184}, 19) {
  AddLabel(112, 40, QT_TRANSLATE_NOOP("TaskWindow", "1. Исследование модели процесса"));
  AddLabel(112, 64, QT_TRANSLATE_NOOP("TaskWindow", "2. Прямоугольные импульсы"));
  AddLabel(112, 96, QT_TRANSLATE_NOOP("TaskWindow", "3. F8 или F10->Генератор->Параметры сигнала"));
  AddLabel(40, 160, QT_TRANSLATE_NOOP("TaskWindow", "Изменять N=2,4,8,16"));
  AddLabel(40, 192, QT_TRANSLATE_NOOP("TaskWindow", "а) Fпп=8"));
  AddLabel(40, 216, QT_TRANSLATE_NOOP("TaskWindow", "б) Fпп=16"));
  AddLabel(40, 264,
           QT_TRANSLATE_NOOP("TaskWindow", "Построить график погрешности квантования от Тд."));
  AddLabel(40, 296,
           QT_TRANSLATE_NOOP("TaskWindow",
                             "Повторить для остальных трех форм сигнала (треуг., пила, синус)"));
  AddCloseButton(272, 344, 121, 41);
}

// Work 3: frequency modulation on the left, pulse-amplitude modulation on the right.
TForm3::TForm3()
    : TaskWindow(QT_TRANSLATE_NOOP("TaskWindow", "Исследование сигналов с ЧМ и АИМ."), {986, 640},
                 {215, 127}, 19) {
  // Left column
  AddLabel(168, 8, QT_TRANSLATE_NOOP("TaskWindow", "ЧМ"), kGreen);
  AddLabel(48, 32, QT_TRANSLATE_NOOP("TaskWindow", "1.Генератор гармонических колебаний"));
  AddLabel(48, 56, QT_TRANSLATE_NOOP("TaskWindow", "2. Радиосигнал"));
  AddLabel(48, 80, QT_TRANSLATE_NOOP("TaskWindow", "3. Модуляция частотная"));
  AddLabel(48, 104, QT_TRANSLATE_NOOP("TaskWindow", "4. Форма синусоидальная"));
  AddLabel(48, 128, QT_TRANSLATE_NOOP("TaskWindow", "5. НЧ: fд=1кГц"));
  AddLabel(103, 152, QT_TRANSLATE_NOOP("TaskWindow", "fc=10 кГц m=0.1"));
  AddLabel(72, 184, QT_TRANSLATE_NOOP("TaskWindow", "ВЧ: f=50кГц"));
  AddLabel(16, 224, QT_TRANSLATE_NOOP("TaskWindow", "Изменяя fд и fс у НЧ колебания получить "));
  AddLabel(16, 248, QT_TRANSLATE_NOOP("TaskWindow", "разные m, зарисовать сигнал и спектр."));
  AddLabel(16, 280, QT_TRANSLATE_NOOP("TaskWindow", "a)   fн=50, fд=1, fc=5, m=0,2"));
  AddLabel(16, 304, QT_TRANSLATE_NOOP("TaskWindow", "б)   fн=50, fд=1, fc=1, m=1"));
  AddLabel(16, 328, QT_TRANSLATE_NOOP("TaskWindow", "в)   fн=50, fд=10, fc=1, m=10"));
  // Two pixels right of its neighbours, within the 8 px that TaskWindowLines disregards, so it
  // still starts a line of its own.
  AddLabel(18, 352, QT_TRANSLATE_NOOP("TaskWindow", "г)   fн=30, fд=1, fc=0.5, m=2"));
  AddLabel(16, 376, QT_TRANSLATE_NOOP("TaskWindow", "д)   fн=30, fд=10, fc=0.5, m=20"));
  AddLabel(72, 416, QT_TRANSLATE_NOOP("TaskWindow", "Установить:"));
  AddLabel(16, 440, QT_TRANSLATE_NOOP("TaskWindow", "fн=100, fд=50, fc=4, m=20, Tи=0.3, А=1.0,"));
  AddLabel(16, 464, QT_TRANSLATE_NOOP("TaskWindow", "зарисовать сигнал и спектр при "));
  AddLabel(16, 488, QT_TRANSLATE_NOOP("TaskWindow", "видах модулирующего сигнала:"));
  AddLabel(16, 520, QT_TRANSLATE_NOOP("TaskWindow", "sin,"));
  AddPicture(48, 520, 153, 25, PulseShapesPicture());
  // Right column
  AddLabel(688, 8, QT_TRANSLATE_NOOP("TaskWindow", "АИМ"), kGreen);
  AddLabel(576, 32, QT_TRANSLATE_NOOP("TaskWindow", "1.Генератор импульсных сигналов"));
  AddLabel(576, 56, QT_TRANSLATE_NOOP("TaskWindow", "2. Форма огибающей sin"));
  AddLabel(576, 80, QT_TRANSLATE_NOOP("TaskWindow", "3. Амплитуда огибающей 1 В."));
  AddLabel(600, 104, QT_TRANSLATE_NOOP("TaskWindow", "Частота огибающей 3 кГц."));
  AddLabel(576, 136, QT_TRANSLATE_NOOP("TaskWindow", "4. Параметры импульсного заполнения:"));
  // This and the next two labels stand 80 px right of the numbered one at 576, so TaskWindowLines
  // appends all three to it.
  AddLabel(656, 168, QT_TRANSLATE_NOOP("TaskWindow", "Т=10 мс;"));
  AddLabel(656, 192, QT_TRANSLATE_NOOP("TaskWindow", "Ти=2 мс;"));
  AddLabel(656, 216, QT_TRANSLATE_NOOP("TaskWindow", "смещение=2 В."));
  AddLabel(592, 248, QT_TRANSLATE_NOOP("TaskWindow", "Зарисовать сигнал и его спектр."));
  AddLabel(576, 288, QT_TRANSLATE_NOOP("TaskWindow", "1. Генератор импульсных сигналов"));
  AddLabel(576, 312, QT_TRANSLATE_NOOP("TaskWindow", "2. Форма  - пила"));
  AddLabel(576, 336, QT_TRANSLATE_NOOP("TaskWindow", "3. Параметры модулирующего сигнала:"));
  AddLabel(600, 360, QT_TRANSLATE_NOOP("TaskWindow", "А=2; F=3; Ти=3; "));
  AddLabel(576, 384, QT_TRANSLATE_NOOP("TaskWindow", "4. Параметры импульсного заполнения:"));
  AddLabel(600, 416, QT_TRANSLATE_NOOP("TaskWindow", "Т=10 мс;"));
  AddLabel(600, 440, QT_TRANSLATE_NOOP("TaskWindow", "Ти=5 мс;"));
  AddLabel(600, 464, QT_TRANSLATE_NOOP("TaskWindow", "смещение=2 В."));
  AddLabel(568, 488, QT_TRANSLATE_NOOP("TaskWindow", "Зарисовать сигнал и его спектр."));
  // Bottom
  AddCloseButton(400, 560, 121, 41);
}

// Work 4. Its lowest picture and its button lie below the client area: it scrolls.
TForm4::TForm4()
    : TaskWindow(QT_TRANSLATE_NOOP("TaskWindow", "Исследование спектров сигналов с АМ"), {695, 780},
                 {339, 119}, 20) {
  AddLabel(112, 9, QT_TRANSLATE_NOOP("TaskWindow", "1.Генератор гармонических колебаний"));
  AddLabel(112, 34, QT_TRANSLATE_NOOP("TaskWindow", "2. Радиосигнал"));
  AddLabel(112, 60, QT_TRANSLATE_NOOP("TaskWindow", "3. Модуляция амплитудная"));
  AddLabel(112, 86, QT_TRANSLATE_NOOP("TaskWindow", "4. Форма синусоидальная"));
  AddLabel(112, 112, QT_TRANSLATE_NOOP("TaskWindow", "5. НЧ: А=2; F=2; Ти=0.1"));
  AddLabel(134, 138, QT_TRANSLATE_NOOP("TaskWindow", "ВЧ: А=4; fм=50"));
  AddLabel(17, 172,
           QT_TRANSLATE_NOOP("TaskWindow", "Определить М, зарисовать сигнал и его спектр"));
  AddLabel(17, 198,
           QT_TRANSLATE_NOOP("TaskWindow",
                             "Определить параметры сигнала НЧ, ВЧ и получить следующий спектр:"));
  AddPicture(121, 224, 242, 113, AmLineSpectrumPicture());
  AddLabel(34, 345, QT_TRANSLATE_NOOP("TaskWindow", "Получить сигнал с параметрами:"));
  // The run of spaces leaves a gap for the picture placed over this row at x = 241; a translation
  // needs a similar gap.
  AddLabel(34, 370, QT_TRANSLATE_NOOP("TaskWindow", "М=50%, М=100%, для          импульса"));
  AddPicture(241, 370, 42, 27, PulseShapesPicture());
  AddLabel(34, 396, QT_TRANSLATE_NOOP("TaskWindow", "Получить спектр импульса"));
  AddPicture(34, 422, 475, 225, RadioPulsePicture());
  AddLabel(26, 655,
           QT_TRANSLATE_NOOP("TaskWindow", "Получить и нарисовать сигнал по следующему спектру"));
  AddPicture(34, 681, 648, 130, LobedSpectrumPicture());
  AddCloseButton(276, 818, 130, 45);
}

// Work 5.
TForm8::TForm8()
    : TaskWindow(QT_TRANSLATE_NOOP("TaskWindow", "Исследование спектров сигналов"), {769, 811},
                 {248, 141}, 19) {
  AddLabel(120, 0, QT_TRANSLATE_NOOP("TaskWindow", "1.Генератор гармонических сигналов"));
  AddLabel(120, 24, QT_TRANSLATE_NOOP("TaskWindow", "2. Видеосигнал"));
  AddLabel(120, 48, QT_TRANSLATE_NOOP("TaskWindow", "3. Модуляции нет"));
  // The trailing space asks for a continuation, but the next label begins with "5." and therefore
  // starts its own line.
  AddLabel(120, 72, QT_TRANSLATE_NOOP("TaskWindow", "4. Форма "));
  AddPicture(208, 72, 41, 25, PulseShapesPicture());
  AddLabel(120, 96, QT_TRANSLATE_NOOP("TaskWindow", "5. НЧ: А=2; F=1 кГц; Ти=0.1"));
  AddLabel(140, 120, QT_TRANSLATE_NOOP("TaskWindow", "ВЧ: смещение=2 В, ост. не влияет."));
  AddLabel(32, 152, QT_TRANSLATE_NOOP("TaskWindow", "Зарисовать сигнал как f времени и ее спектр"));
  AddLabel(32, 176, QT_TRANSLATE_NOOP("TaskWindow", "Определить частоту 1й гармоники f1=1/Т;"));
  AddLabel(32, 208,
           QT_TRANSLATE_NOOP("TaskWindow", "Определить частоту 1й нулевой гармоники f1н=1/Ти."));
  AddLabel(32, 256,
           QT_TRANSLATE_NOOP("TaskWindow",
                             "Не изменяя Ти (0,1 мкс) увеличить частоту в 2 раза, в 4 раза."));
  AddLabel(
      32, 280,
      QT_TRANSLATE_NOOP("TaskWindow", "Не изменяя f (1 кГц) увеличить Ти в 2 раза, в 4 раза."));
  AddLabel(32, 304, QT_TRANSLATE_NOOP("TaskWindow", "Записать выводы об изменении спектра"));
  AddLabel(24, 344, QT_TRANSLATE_NOOP("TaskWindow", "НЧ: А=2; F=0,5; Ти=0.1;"));
  AddLabel(24, 368, QT_TRANSLATE_NOOP("TaskWindow", "ВЧ: смещение=2"));
  AddLabel(24, 392,
           QT_TRANSLATE_NOOP("TaskWindow", "Зарисовать спектры для всех 3х форм импульсов"));
  AddPicture(480, 392, 137, 25, PulseShapesPicture());
  AddLabel(24, 448,
           QT_TRANSLATE_NOOP(
               "TaskWindow",
               "Получить спектр одного лепестка во весь экран, подбирая параметры сигнала. "));
  AddLabel(24, 480, QT_TRANSLATE_NOOP("TaskWindow", "Записать полученные параметры сигнала."));
  AddLabel(48, 536, QT_TRANSLATE_NOOP("TaskWindow", "Получить следующие спектры:"));
  AddPicture(32, 565, 553, 148, FourSpectraPicture());
  AddCloseButton(304, 725, 121, 41);
}

TForm7::TForm7() : TaskWindow("Form7", {870, 640}, {201, 107}, 11) {}

// Defined here, where the window types are complete; the header only declares them, and deleting
// through an incomplete type would not run their destructors. The windows have no Qt parent to
// free them. They go in the reverse order of their creation, and a pointer still null is skipped.
TaskWindows::~TaskWindows() {
  delete Form8;
  delete Form6;
  delete frmLogo;
  delete Form4;
  delete Form3;
  delete Form2;
  delete Form7;
}

// The holder owns each window as soon as it is assigned, so if a later constructor throws, those
// already built are deleted.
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

// The order is that of the works, not of the form numbers: index 0 gives Form6 and index 4 gives
// Form8. It must match the switch in TaskWindowLines.
TaskWindow* TaskWindowAt(const TaskWindows& windows, int index) {
  TaskWindow* const all[] = {windows.Form6, windows.Form2, windows.Form3, windows.Form4,
                             windows.Form8};
  return index >= 0 && index < 5 ? all[index] : nullptr;
}

// Builds a window of its own, never shown and freed on return, so it needs a QApplication but no
// TaskWindows. The labels hold translated text, so the trailing spaces and colons of a translation
// decide which lines join.
QStringList TaskWindowLines(int index) {
  std::unique_ptr<TaskWindow> window;
  switch (index) {
    case 0:
      window = std::make_unique<TForm6>();
      break;
    case 1:
      window = std::make_unique<TForm2>();
      break;
    case 2:
      window = std::make_unique<TForm3>();
      break;
    case 3:
      window = std::make_unique<TForm4>();
      break;
    case 4:
      window = std::make_unique<TForm8>();
      break;
    default:
      return {};
  }
  QStringList lines;
  QPoint lineStart, last;
  bool lineMarked = false;
  // Qt lists children in the order they were created, so the order of the AddLabel calls is the
  // reading order. The button and other children that are not labels are passed over.
  for (const QObject* child : window->Content()->children()) {
    const auto* label = qobject_cast<const QLabel*>(child);
    if (!label) continue;
    // simplified() also removes the trailing space that marks a continuation, which is why the raw
    // text is checked again at the end of the loop.
    const QString text = label->text().simplified();
    const bool marked = label->palette().color(QPalette::WindowText) != QColor(Qt::black);
    const QPoint at = label->pos();
    // A label goes on with the line before it when that one breaks off with a space, or when
    // it stands further right below it; headings, a new column and a lead-in ending in a colon
    // start lines of their own.
    const bool breaksOff = !lines.isEmpty() && lines.last().endsWith(QLatin1Char(' '));
    // Measured from the first label of the line, not the previous one, so several indented labels
    // can follow each other. In TForm4 the label at x = 134 passes 112 + 8 = 120 and joins; in
    // TForm3 "Установить:" at 72 passes 16 + 8 but ends with a colon, so it does not.
    const bool indented = at.x() > lineStart.x() + 8 && !text.endsWith(QLatin1Char(':'));
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\."));
    // A label not lower than the previous one belongs to a new column, as in TForm3, where y goes
    // from 520 back to 8. A number at the start outweighs both reasons for joining.
    const bool goesOn = !lines.isEmpty() && !marked && !lineMarked && at.y() > last.y() &&
                        !numbered.match(text).hasMatch() && (breaksOff || indented);
    if (goesOn) {
      lines.last() = lines.last().trimmed() + QLatin1Char(' ') + text;
    } else {
      lines << text;
      lineStart = at;
      lineMarked = marked;
    }
    // A label whose text ends with a space asks for the next one.
    if (label->text().endsWith(QLatin1Char(' '))) lines.last() += QLatin1Char(' ');
    last = at;
  }
  // Removes the marker space left on a line that nothing continued.
  for (QString& line : lines) line = line.trimmed();
  return lines;
}
