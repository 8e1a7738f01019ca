// The parameter panel on the real main window: typing into fields and moving the focus on,
// the selectors, and the painted background.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/MainWindow.h"
#include "panel/ParameterPanel.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "state/NumericEntry.h"
#include "tests/FakeUi.h"
#include "works/Registry.h"

namespace {

// The displays write the scales of their last frame and the Walsh coefficients as they draw;
// everything else in the state changes only through the panel.
LabState ApartFromDrawing(LabState s) {
  s.scaleX = s.scaleY = 0;
  std::fill(std::begin(s.walshCoeffs), std::end(s.walshCoeffs), 0.0f);
  return s;
}

bool SameApartFromDrawing(const LabState& a, const LabState& b) {
  const LabState x = ApartFromDrawing(a), y = ApartFromDrawing(b);
  return std::memcmp(&x, &y, sizeof x) == 0;
}

// RedrawLab writes the milliseconds it took into the caption; a caption no redraw can write
// shows whether one ran.
const QString kNotRedrawn = QStringLiteral("not redrawn");

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    SetDecimalSeparator(QChar(','));
    window_ = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    Show(1366, 768);
  }

  void TearDown() override {
    window_.reset();
    SetDecimalSeparator(QChar());
    labState = saved_;
  }

  void Show(int width, int height) {
    window_->resize(width, height);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  ParameterPanel& Panel() { return *window_->Panel; }
  NumericEdit& Field(const char* name) {
    NumericEdit* edit = Panel().Field(name);
    EXPECT_NE(edit, nullptr) << name;
    return *edit;
  }

  // Enters a work (1 … 5) and shows the panel.
  void Enter(int work) {
    window_->EnterWork(work);
    if (!labState.panelShown) window_->tBtn_SettingsClick();
    ASSERT_TRUE(Panel().isVisible());
  }

  // A selection in a drop-down list as the user makes it.
  static void Choose(QComboBox* list, int item) {
    list->setCurrentIndex(item);
    emit list->activated(item);
  }

  // Puts the focus into the field, replaces its text and moves the focus on to the save
  // button, another control of the main window.
  void Type(const char* name, const QString& text) {
    NumericEdit& edit = Field(name);
    ASSERT_TRUE(edit.isVisible()) << name;
    edit.setFocus();
    ASSERT_TRUE(edit.hasFocus()) << name;
    edit.setText(text);
    typed_ = edit.text();
    window_->setWindowTitle(kNotRedrawn);
    window_->Button2->setFocus();
    ASSERT_TRUE(window_->Button2->hasFocus());
  }
  void Type(const char* name, const char* text) { Type(name, QString::fromUtf8(text)); }

  bool Redrawn() const { return window_->windowTitle() != kNotRedrawn; }

  // Every shown field reads back as the value the state holds (committing its text would
  // change nothing), and every caption and selector matches the signal kind.
  void ExpectPanelShowsState() {
    ParameterPanel& p = Panel();
    int shown = 0;
    for (const NumericField& f : NumericFields()) {
      NumericEdit& edit = Field(std::string(f.name).c_str());
      if (!edit.isVisible()) continue;
      ++shown;
      LabState trial = labState;
      if (!CommitFieldText(f, edit.text(), trial)) {
        // txt_A1 with no modulation: it shows what its label names.
        const QString label = p.lbl_A1->text();
        const float named = label == "Амплитуда, В"    ? labState.lfAmplitude
                            : label == "Амплитуда, гр" ? labState.phaseDeviation
                                                       : labState.freqDeviation;
        EXPECT_EQ(ParseReal(edit.text()), named) << label.toStdString();
        continue;
      }
      EXPECT_TRUE(SameApartFromDrawing(trial, labState))
          << f.name << " shows " << edit.text().toStdString();
    }
    EXPECT_GT(shown, 0);
    const int code = labState.signalCode;
    switch (GroupDigit(code)) {
      case 1:
        EXPECT_EQ(p.cb_Type1->currentIndex(), code - 11);
        EXPECT_EQ(p.txt_ti1->isVisible(), code != 13);
        if (code != 13) {
          EXPECT_EQ(p.lbl_ti1->text(), code == 12 ? "f" : "tи");
        }
        break;
      case 2:
        EXPECT_EQ(p.cb_Type2->currentIndex(), code - 21);
        EXPECT_EQ(p.lbl_ti2->text(), code == 24 ? "f" : "tи");
        EXPECT_EQ(p.txt_tz->isVisible(), code != 24);
        break;
      case 3: {
        EXPECT_EQ(p.frType->ItemIndex(), labState.signalType);
        EXPECT_EQ(p.frModulation->ItemIndex(), labState.modulation);
        EXPECT_EQ(p.frForm->ItemIndex(), labState.waveShape);
        const char* labels[] = {nullptr, "Амплитуда, В", "Амплитуда, гр", "Девиация, кГц"};
        if (labState.modulation != 0) {
          EXPECT_EQ(p.lbl_A1->text(), labels[labState.modulation]);
        }
        break;
      }
      case 4: {
        EXPECT_EQ(p.cb_Type4->currentIndex(), code - 41);
        const std::array<const QGroupBox*, 8> boxes = {
            p.fr_Settings41, p.fr_Settings42, p.fr_Settings43, p.fr_Settings44,
            p.fr_Settings45, p.fr_Settings46, p.fr_Settings47, p.fr_Settings48};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(boxes[i]->isVisible(), i == code - 41) << i;
        EXPECT_EQ(p.sb_Step4->value(), labState.spectrumStep);
        EXPECT_EQ(p.lbl_Step4->text(), QStringLiteral("Шаг №%1").arg(labState.spectrumStep));
        break;
      }
    }
  }

  FakeUi ui_;
  QString typed_;  // the text as the field held it when the focus left
  LabState saved_{};
  std::unique_ptr<TfrmMain> window_;
};

// Each field's hint names the parameter it edits now, its unit and the limits a value is kept
// within, in the panel's number format; it follows the kind and the modulation that choose what
// the field edits.
TEST_F(PanelTest, FieldHintsNameQuantityUnitAndRange) {
  ui_.defaultAnswer = true;
  const struct {
    int work;
    const char* selector;  // chosen before reading the hint (nullptr: none)
    int item;
    const char* field;
    const char* hint;
  } cases[] = {
      {1, nullptr, 0, "txt_E1", "Амплитуда E, В: 0 … 1,5"},
      {1, nullptr, 0, "txt_ti1", "Длительность импульса tи, мс: 0 … 8"},
      {1, "cb_Type1", 1, "txt_ti1", "Начальная фаза f, град: 0 … 360"},
      {2, nullptr, 0, "txt_ti2", "Длительность импульса tи, мс: 0 … 0,5"},
      {2, "cb_Type2", 3, "txt_ti2", "Начальная фаза f, град: 0 … 360"},
      {2, nullptr, 0, "txt_N", "Число отсчётов N: 2 … 25"},
      {2, nullptr, 0, "txt_fpp", "Граничная частота fпп, кГц: 2 … 50"},
      {2, nullptr, 0, "txt_tz", "Задержка импульса tз, мс: 0 … 0,45"},
      {3, "frModulation", 1, "txt_A1", "Амплитуда НЧ колебания, В: 0,01 … 5"},
      {3, "frModulation", 2, "txt_A1", "Девиация фазы, град: 0,01 … 360"},
      {3, "frModulation", 3, "txt_A1", "Девиация частоты, кГц: 0,01 … 50"},
      {3, "frModulation", 0, "txt_A1", "Девиация частоты, кГц: 0,01 … 50"},  // as its label
      {3, nullptr, 0, "txt_t1", "Длительность импульса НЧ колебания, мс: 0,001 … 10"},
      {4, nullptr, 0, "txt_w2", "Частота ВЧ колебания, кГц: 20 … 300"},
      {5, nullptr, 0, "txt_tz41", "Задержка tз, мс: -0,5 … 0,5"},
      {5, "cb_Type4", 2, "txt_ti43", "Длительность импульса tи, мс: 0,067 … 1"},
      {5, "cb_Type4", 4, "txt_N45", "Число нулей на полупериоде N: 3 … 15"},
      {5, "cb_Type4", 5, "txt_M46", "Глубина модуляции M: 0 … 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    Enter(c.work);
    if (c.selector) Panel().ChooseItem(c.selector, c.item);
    EXPECT_EQ(Field(c.field).toolTip(), QString::fromUtf8(c.hint));
    window_->tBtn_BackClick();
  }

  // Every field of every work has a hint with its limits, and where its label writes a unit
  // the hint has the same.
  static const QRegularExpression kRange(QStringLiteral("^[^:]+: -?\\d+(,\\d+)? … \\d+(,\\d+)?$"));
  for (int work = 1; work <= 5; ++work) {
    Enter(work);
    for (const NumericField* f : FieldsOf(*FindWork(work))) {
      const NumericEdit& edit = Field(std::string(f->name).c_str());
      SCOPED_TRACE(f->name);
      EXPECT_TRUE(kRange.match(edit.toolTip()).hasMatch()) << edit.toolTip().toStdString();
      const QString label = Panel().FieldLabel(f->name)->text();
      const int comma = label.indexOf(QLatin1Char(','));
      if (comma >= 0 && label.mid(comma + 2) != QStringLiteral("гр")) {
        EXPECT_TRUE(edit.toolTip().contains(label.mid(comma) + QLatin1Char(':')))
            << edit.toolTip().toStdString();
      }
    }
    window_->tBtn_BackClick();
  }
}

// The cases of committing a field through the window, each from a fresh start.
TEST_F(PanelTest, CommitClampsStoresAndShowsTheKeptValue) {
  Enter(5);
  Choose(Panel().cb_Type4, 4);
  Type("txt_N45", "20");
  EXPECT_EQ(labState.N45, 15.0f);
  EXPECT_EQ(Field("txt_N45").text(), "15");
  EXPECT_TRUE(Redrawn());

  // 0.0001 is kept as the float just below it, written 9.99999974737875E-5: the field shows
  // five characters of that, and committing them again reads 9.999, clamped to 3.
  Choose(Panel().cb_Type4, 0);
  Type("txt_U041", "0.0001");
  EXPECT_EQ(labState.U041, 0.0001f);
  EXPECT_EQ(Field("txt_U041").text(), "9,999");
  Type("txt_U041", Field("txt_U041").text());
  EXPECT_EQ(labState.U041, 3.0f);
  EXPECT_EQ(Field("txt_U041").text(), "3");
}

TEST_F(PanelTest, WorkTwoFieldsReadBackWhatTheyShow) {
  Enter(2);
  Type("txt_tz", "0.45");
  EXPECT_EQ(labState.delayTz, 0.45f);
  EXPECT_EQ(Field("txt_tz").text(), "0,449");
  Type("txt_tz", Field("txt_tz").text());
  EXPECT_EQ(labState.delayTz, 0.449f);
  EXPECT_EQ(Field("txt_tz").text(), "0,449");

  // Eleven nines do not fit an integer: the error is shown, nothing is stored or redrawn and
  // the field keeps what was typed.
  Type("txt_N", "99999999999");
  ASSERT_EQ(ui_.errors.size(), 1);
  EXPECT_EQ(ui_.errors[0], "'99999999999' is not a valid integer value.");
  EXPECT_EQ(labState.sampleCountN, 25);
  EXPECT_EQ(Field("txt_N").text(), "99999999999");
  EXPECT_FALSE(Redrawn());
  // The program carries on: the next commit works.
  Type("txt_N", "7");
  EXPECT_EQ(labState.sampleCountN, 7);
  EXPECT_TRUE(Redrawn());
}

TEST_F(PanelTest, WorkThreeFieldsFollowTheModulation) {
  Enter(3);
  Type("txt_w2", "");
  EXPECT_EQ(labState.hfFrequency, 20.0f);
  EXPECT_EQ(Field("txt_w2").text(), "20");

  // Six decimals are stored; the field shows five characters, and committing them again keeps
  // three decimals.
  Type("txt_f1", "1,234567");
  EXPECT_EQ(labState.lfPhase, 1.234567f);
  EXPECT_EQ(Field("txt_f1").text(), "1,234");
  Type("txt_f1", Field("txt_f1").text());
  EXPECT_EQ(labState.lfPhase, 1.234f);

  struct Row {
    int modulation;
    float LabState::*target;
  };
  const Row rows[] = {
      {1, &LabState::lfAmplitude}, {2, &LabState::phaseDeviation}, {3, &LabState::freqDeviation}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.modulation);
    Panel().frModulation->Button(r.modulation)->click();
    ASSERT_EQ(labState.modulation, r.modulation);
    const LabState before = labState;
    Type("txt_A1", "0");
    EXPECT_EQ(labState.*(r.target), 0.01f);  // the float nearest to the limit 0.01
    EXPECT_EQ(Field("txt_A1").text(), "0,009");
    LabState expected = before;
    expected.*(r.target) = 0.01f;
    EXPECT_TRUE(SameApartFromDrawing(expected, labState));
  }

  // With no modulation the field edits nothing: the text stays as typed, the picture is
  // redrawn all the same.
  Panel().frModulation->Button(0)->click();
  const LabState before = labState;
  Type("txt_A1", "4");
  EXPECT_TRUE(SameApartFromDrawing(before, labState));
  EXPECT_EQ(Field("txt_A1").text(), "4");
  EXPECT_TRUE(Redrawn());
}

TEST_F(PanelTest, PulseFieldsEditThePhaseOfTheSineKinds) {
  Enter(1);
  Choose(Panel().cb_Type1, 1);  // signal code 12
  Type("txt_ti1", "400");
  EXPECT_EQ(labState.startPhase, 360.0f);
  EXPECT_EQ(Field("txt_ti1").text(), "360");
  Choose(Panel().cb_Type1, 0);  // 11
  Type("txt_ti1", "400");
  EXPECT_EQ(labState.pulseWidthTi, 8.0f);
  EXPECT_EQ(Field("txt_ti1").text(), "8");
  EXPECT_EQ(labState.startPhase, 360.0f);
  window_->tBtn_BackClick();  // not confirmed: stays in work 1
  ui_.defaultAnswer = true;
  window_->tBtn_BackClick();

  Enter(2);
  Choose(Panel().cb_Type2, 3);  // 24
  Type("txt_ti2", "0.3");
  EXPECT_EQ(labState.startPhase, 0.3f);
  Choose(Panel().cb_Type2, 2);  // 23
  Type("txt_ti2", "0.3");
  EXPECT_EQ(labState.pulseWidthTi, 0.3f);
  EXPECT_EQ(labState.startPhase, 0.3f);
}

TEST_F(PanelTest, OnlyMovingTheFocusInsideTheWindowCommits) {
  Enter(2);
  NumericEdit& e2 = Field("txt_E2");
  e2.setFocus();
  // At most five characters fit.
  e2.clear();
  QTest::keyClicks(&e2, "0,12345");
  EXPECT_EQ(e2.text(), "0,123");
  EXPECT_EQ(Field("txt_E1").maxLength(), 5);
  EXPECT_GT(Field("txt_N").maxLength(), 1000);

  // Enter commits nothing.
  QTest::keyClick(&e2, Qt::Key_Return);
  EXPECT_EQ(labState.amplitudeE, 1.0f);
  // A tool button takes no focus: the field stays in edit.
  QTest::mouseClick(window_->ToolButton2, Qt::LeftButton);
  EXPECT_TRUE(e2.hasFocus());
  EXPECT_EQ(labState.amplitudeE, 1.0f);

  // Another window taking over commits nothing either…
  QWidget other;
  auto* otherEdit = new QLineEdit(&other);
  other.resize(200, 30);
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  otherEdit->setFocus();
  ASSERT_TRUE(otherEdit->hasFocus());
  EXPECT_EQ(labState.amplitudeE, 1.0f);
  EXPECT_EQ(e2.text(), "0,123");

  // …and coming back with the focus still in the field, moving it on does.
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  ASSERT_TRUE(e2.hasFocus());
  Field("txt_N").setFocus();
  EXPECT_EQ(labState.amplitudeE, 0.123f);
  EXPECT_EQ(e2.text(), "0,123");
}

TEST_F(PanelTest, WorkOneKindChoosesWhatTheSecondFieldEdits) {
  Enter(1);
  labState.startPhase = 45.5f;
  QLabel* label = Panel().lbl_ti1;
  NumericEdit* field = Panel().txt_ti1;

  Choose(Panel().cb_Type1, 2);
  EXPECT_EQ(labState.signalCode, 13);
  EXPECT_FALSE(label->isVisible());
  EXPECT_FALSE(field->isVisible());

  Choose(Panel().cb_Type1, 1);
  EXPECT_EQ(labState.signalCode, 12);
  EXPECT_TRUE(label->isVisible());
  EXPECT_TRUE(field->isVisible());
  EXPECT_EQ(label->text(), "f");
  EXPECT_EQ(field->text(), "45,5");

  Choose(Panel().cb_Type1, 0);
  EXPECT_EQ(labState.signalCode, 11);
  EXPECT_EQ(label->text(), "tи");
  EXPECT_EQ(field->text(), "1");

  // The synthesis scroll bar redraws its own column only, so the caption keeps its value.
  window_->setWindowTitle(kNotRedrawn);
  window_->sb_Sintez->setValue(5);
  EXPECT_EQ(labState.walshStep, 5);
  EXPECT_FALSE(Redrawn());
}

TEST_F(PanelTest, WorkTwoLabelsFollowTheKind) {
  Enter(2);
  Choose(Panel().cb_Type2, 3);
  EXPECT_EQ(labState.signalCode, 24);
  EXPECT_EQ(Panel().lbl_ti2->text(), "f");
  EXPECT_EQ(Panel().txt_ti2->text(), "0");
  EXPECT_FALSE(Panel().lbl_tz->isVisible());
  EXPECT_FALSE(Panel().txt_tz->isVisible());
  Choose(Panel().cb_Type2, 1);
  EXPECT_EQ(labState.signalCode, 22);
  EXPECT_EQ(Panel().lbl_ti2->text(), "tи");
  EXPECT_EQ(Panel().txt_ti2->text(), "0,25");
  EXPECT_TRUE(Panel().txt_tz->isVisible());

  // Leave with the sine chosen and come back: the list is reset to the pulses, and the label,
  // the field and the delay follow it.
  Choose(Panel().cb_Type2, 3);
  Type("txt_ti2", "30");
  ui_.defaultAnswer = true;
  window_->tBtn_BackClick();
  Enter(2);
  EXPECT_EQ(Panel().cb_Type2->currentIndex(), 0);
  EXPECT_EQ(labState.signalCode, 21);
  EXPECT_EQ(Panel().lbl_ti2->text(), "tи");
  EXPECT_EQ(Panel().txt_ti2->text(), "0,25");
  EXPECT_TRUE(Panel().txt_tz->isVisible());
  Type("txt_ti2", "0,7");
  EXPECT_EQ(labState.pulseWidthTi, 0.5f);
  EXPECT_EQ(labState.startPhase, 30.0f);
}

// Entering a work resets some of its parameters and its kind list behind the panel's back;
// whatever was changed before, every shown field, caption and selector then shows the state.
TEST_F(PanelTest, EnteringAWorkShowsWhatTheStateHolds) {
  struct Case {
    const char* what;
    int first;
    std::function<void()> change;
    int second;
  };
  const Case cases[] = {
      {"carrier 200 in work 3, then work 4", 3,
       [&] {
         Type("txt_w2", "200");
         Type("txt_A1", "3");
         Type("txt_os2", "1,5");
       },
       4},
      {"sawtooth in work 1, then work 1", 1, [&] { Choose(Panel().cb_Type1, 2); }, 1},
      {"sine and its phase in work 1, then work 1", 1,
       [&] {
         Choose(Panel().cb_Type1, 1);
         Type("txt_ti1", "45");
         Type("txt_E1", "0,5");
       },
       1},
      {"sine in work 2, then work 2", 2,
       [&] {
         Choose(Panel().cb_Type2, 3);
         Type("txt_N", "7");
         Type("txt_E2", "0,3");
       },
       2},
      {"amplitude typed, then no modulation, then work 3", 4,
       [&] {
         Panel().frModulation->Button(1)->click();
         Type("txt_A1", "4");
         Panel().frModulation->Button(0)->click();
       },
       3},
      {"phase modulation in work 3, then work 4", 3,
       [&] {
         Panel().frModulation->Button(2)->click();
         Type("txt_A1", "45");
         Panel().frForm->Button(2)->click();
       },
       4},
      {"a work-5 kind and step, then work 5", 5,
       [&] {
         Choose(Panel().cb_Type4, 5);
         Type("txt_M46", "2");
         Panel().sb_Step4->setValue(6);
       },
       5},
      {"work 1 changes, then work 2", 1, [&] { Type("txt_E1", "0,7"); }, 2},
  };
  ui_.defaultAnswer = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Enter(c.first);
    c.change();
    window_->tBtn_BackClick();
    Enter(c.second);
    ExpectPanelShowsState();
    window_->tBtn_BackClick();
  }
}

TEST_F(PanelTest, RadioGroupsMirrorTheirItemsIntoTheState) {
  Enter(3);
  Panel().frType->Button(1)->click();
  EXPECT_EQ(labState.signalType, 1);
  Panel().frForm->Button(3)->click();
  EXPECT_EQ(labState.waveShape, 3);

  Panel().frModulation->Button(2)->click();
  EXPECT_EQ(labState.modulation, 2);
  EXPECT_EQ(Panel().lbl_A1->text(), "Амплитуда, гр");
  EXPECT_EQ(Panel().txt_A1->text(), "90");
  Panel().frModulation->Button(0)->click();
  EXPECT_EQ(labState.modulation, 0);
  EXPECT_EQ(Panel().lbl_A1->text(), "Амплитуда, гр");
  EXPECT_EQ(Panel().txt_A1->text(), "90");
  Panel().frModulation->Button(3)->click();
  EXPECT_EQ(Panel().lbl_A1->text(), "Девиация, кГц");
  EXPECT_EQ(Panel().txt_A1->text(), "25");
  Panel().frModulation->Button(1)->click();
  EXPECT_EQ(Panel().lbl_A1->text(), "Амплитуда, В");
  EXPECT_EQ(Panel().txt_A1->text(), "1");

  // The selections outlive leaving the work.
  ui_.defaultAnswer = true;
  window_->tBtn_BackClick();
  Enter(4);
  EXPECT_EQ(Panel().frType->ItemIndex(), 1);
  EXPECT_EQ(Panel().frForm->ItemIndex(), 3);
  EXPECT_EQ(Panel().frModulation->ItemIndex(), 1);
}

TEST_F(PanelTest, WorkFiveShowsTheSettingsOfTheChosenKind) {
  Enter(5);
  const QGroupBox* boxes[] = {Panel().fr_Settings41, Panel().fr_Settings42, Panel().fr_Settings43,
                              Panel().fr_Settings44, Panel().fr_Settings45, Panel().fr_Settings46,
                              Panel().fr_Settings47, Panel().fr_Settings48};
  auto visibleBoxes = [&] {
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i)
      if (boxes[i]->isVisible()) shown.push_back(i);
    return shown;
  };
  EXPECT_EQ(visibleBoxes(), std::vector<int>{0});
  EXPECT_EQ(Panel().lbl_Step4->text(), "Шаг №1");

  Choose(Panel().cb_Type4, 5);
  EXPECT_EQ(labState.signalCode, 46);
  EXPECT_EQ(visibleBoxes(), std::vector<int>{5});
  QStringList labels;
  for (const char* name : {"txt_E46", "txt_M46", "txt_r46"}) {
    EXPECT_TRUE(Field(name).isVisible());
    labels << Panel().FieldLabel(name)->text();
  }
  EXPECT_EQ(labels, (QStringList{"E, В", "M", "r"}));

  Panel().sb_Step4->setValue(7);
  EXPECT_EQ(labState.spectrumStep, 7);
  EXPECT_EQ(Panel().lbl_Step4->text(), "Шаг №7");

  // The kind and the step outlive leaving the work.
  ui_.defaultAnswer = true;
  window_->tBtn_BackClick();
  Enter(5);
  EXPECT_EQ(labState.signalCode, 46);
  EXPECT_EQ(visibleBoxes(), std::vector<int>{5});
  EXPECT_EQ(labState.spectrumStep, 7);
}

// Every field, given texts a keyboard can produce, ends in one of two states: a value within
// its limits stored and shown, or the conversion error shown with nothing changed.
TEST_F(PanelTest, EveryFieldSurvivesNastyInput) {
  struct Nasty {
    QString text;
    bool realError;     // a digit run too long for ParseReal
    bool integerError;  // a leading digit run too long for ParseLeadingInt
  };
  const QString nines(300, QLatin1Char('9'));
  const std::vector<Nasty> inputs = {
      {"", false, false},
      {"abc", false, false},
      {"+-1", false, false},
      {"1-2-3", false, false},
      {"1,2,3.4", false, false},
      {",,.", false, false},
      {"   ", false, false},
      {" 7 ", false, false},
      {QStringLiteral("семь"), false, false},
      {QStringLiteral("1е3"), false, false},  // a Cyrillic е
      {QStringLiteral("٣٤"), false, false},
      {"5\n6", false, false},
      {"\t-3,5\r\n", false, false},
      {"-0,0000001", false, false},
      {"1E+308", false, false},
      {QString(200, QLatin1Char('0')) + "5", false, false},
      {"0," + QString(300, QLatin1Char('0')) + "1", false, false},
      {"2147483647", false, false},
      {"2147483648", true, true},
      {"-9999999999", true, false},
      {"1,99999999999", true, false},
      {nines, true, true},
      {"7" + nines, true, true},
  };

  Show(1024, 600);
  std::set<std::string> tested;
  auto testVisibleFields = [&] {
    for (const NumericField& f : NumericFields()) {
      NumericEdit& edit = Field(std::string(f.name).c_str());
      if (!edit.isVisible()) continue;
      tested.insert(std::string(f.name));
      for (const Nasty& n : inputs) {
        SCOPED_TRACE(std::string(f.name) + " <- [" + n.text.left(20).toStdString() + "]");
        const LabState before = labState;
        const auto errorsBefore = ui_.errors.size();
        Type(std::string(f.name).c_str(), n.text);
        const bool fits = edit.maxLength() > n.text.size();
        const bool error =
            fits && (f.parser == FieldParser::Integer ? n.integerError : n.realError);
        if (error) {
          ASSERT_EQ(ui_.errors.size(), errorsBefore + 1);
          EXPECT_TRUE(ui_.errors.back().endsWith("' is not a valid integer value."));
          EXPECT_EQ(std::memcmp(&before, &labState, sizeof labState), 0);
          EXPECT_EQ(edit.text(), typed_);
          EXPECT_FALSE(Redrawn());
          continue;
        }
        ASSERT_EQ(ui_.errors.size(), errorsBefore);
        EXPECT_TRUE(Redrawn());
        const auto target = TargetOf(f, before);
        ASSERT_TRUE(target.has_value());
        LabState expected = before;
        if (target->real) {
          const float v = labState.*(target->real);
          EXPECT_GE(v, static_cast<float>(target->lower));
          EXPECT_LE(v, static_cast<float>(target->upper));
          EXPECT_EQ(edit.text(), FormatR5(v));
          expected.*(target->real) = v;
        } else {
          const int32_t v = labState.*(target->integer);
          EXPECT_GE(v, target->lower);
          EXPECT_LE(v, target->upper);
          EXPECT_EQ(edit.text(), QString::number(v));
          expected.*(target->integer) = v;
        }
        EXPECT_TRUE(SameApartFromDrawing(expected, labState));
      }
    }
  };
  Enter(1);
  testVisibleFields();
  ui_.defaultAnswer = true;
  window_->tBtn_BackClick();
  Enter(2);
  testVisibleFields();
  window_->tBtn_BackClick();
  Enter(3);
  testVisibleFields();
  window_->tBtn_BackClick();
  Enter(5);
  for (int kind = 0; kind < 8; ++kind) {
    Choose(Panel().cb_Type4, kind);
    testVisibleFields();
  }
  EXPECT_EQ(tested.size(), 41u);
}

// ---------------------------------------------------------------------------------------------
// The painted background.

QRgb Blue(int c) { return qRgb(c, c, 255); }

TEST_F(PanelTest, GradientOfA715PixelPanel) {
  window_->tBtn_SettingsClick();  // F8 works before any work is entered
  ASSERT_EQ(Panel().height(), 715);
  ASSERT_EQ(Panel().iPanel->geometry(), QRect(0, 0, 215, 715));
  const QImage& picture = Panel().Picture();
  ASSERT_EQ(picture.size(), QSize(215, 715));

  const QRgb grey = qRgb(170, 170, 170);
  for (int y : {0, 1, 357, 713, 714}) {
    EXPECT_EQ(picture.pixel(0, y), grey) << y;
    EXPECT_EQ(picture.pixel(214, y), grey) << y;
  }
  for (int x : {0, 1, 107, 213, 214}) {
    EXPECT_EQ(picture.pixel(x, 0), grey) << x;
    EXPECT_EQ(picture.pixel(x, 714), grey) << x;
  }
  EXPECT_EQ(picture.pixel(1, 1), Blue(192));
  EXPECT_EQ(picture.pixel(213, 1), Blue(192));
  EXPECT_EQ(picture.pixel(1, 713), Blue(254));
  EXPECT_EQ(picture.pixel(213, 713), Blue(254));
  // Rows grow lighter downwards one step at a time.
  for (int y = 2; y <= 713; ++y) {
    const int previous = qRed(picture.pixel(1, y - 1)), c = qRed(picture.pixel(1, y));
    ASSERT_TRUE(c == previous || c == previous + 1) << y;
  }

  const std::pair<QWidget*, int> groups[] = {
      {Panel().frType, 192},       {Panel().frSettings1, 192}, {Panel().frSettings2, 192},
      {Panel().frModulation, 198}, {Panel().frForm, 207},      {Panel().frSM, 217},
      {Panel().frFM, 228}};
  for (const auto& [group, c] : groups) {
    EXPECT_EQ(group->palette().color(QPalette::Window).rgb(), Blue(c)) << c;
    EXPECT_TRUE(group->autoFillBackground());
  }
  const QRgb face = qRgb(240, 240, 240);
  EXPECT_EQ(Panel().panel4->palette().color(QPalette::Window).rgb(), face);
  EXPECT_EQ(Panel().fr_Settings41->palette().color(QPalette::Window).rgb(), face);
}

TEST_F(PanelTest, GradientFollowsTheHeightAlsoWhileHidden) {
  Enter(3);
  window_->tBtn_SettingsClick();
  ASSERT_FALSE(Panel().isVisible());
  window_->resize(1200, 600);
  window_->tBtn_SettingsClick();
  ASSERT_EQ(Panel().height(), 547);
  ASSERT_EQ(Panel().Picture().size(), QSize(215, 547));
  EXPECT_EQ(Panel().Picture().pixel(1, 1), Blue(192));
  EXPECT_EQ(Panel().Picture().pixel(1, 545), Blue(254));
  EXPECT_EQ(Panel().Picture().pixel(1, 546), qRgb(170, 170, 170));

  window_->resize(1200, 900);
  ASSERT_EQ(Panel().Picture().size(), QSize(215, 847));
  EXPECT_EQ(Panel().Picture().pixel(1, 845), Blue(254));
  EXPECT_EQ(Panel().frFM->palette().color(QPalette::Window).rgb(),
            Blue(192 + static_cast<int>(414 * static_cast<double>(63.0f / 845))));
}

TEST_F(PanelTest, ShortPanelKeepsColoursValid) {
  window_->tBtn_SettingsClick();
  for (int height : {300, 56, 55, 54, 53}) {
    SCOPED_TRACE(height);
    window_->resize(1000, height);
    const QImage& picture = Panel().Picture();
    EXPECT_EQ(picture.height(), Panel().height());
    for (QWidget* group :
         {static_cast<QWidget*>(Panel().frFM), static_cast<QWidget*>(Panel().frType)})
      EXPECT_TRUE(group->palette().color(QPalette::Window).isValid());
  }
  // Groups below the bottom of a short panel would run past white; they stop at it.
  window_->resize(1000, 300);
  EXPECT_EQ(Panel().frFM->palette().color(QPalette::Window).rgb(), Blue(255));
}

// ---------------------------------------------------------------------------------------------
// The panel on its own, counting the redraws its handlers ask for.

class PanelRedraws : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    panel_ = new ParameterPanel(&host_, [this] { ++redraws_; });
    panel_->setGeometry(0, 0, ParameterPanel::kWidth, 600);
    other_ = new QPushButton(&host_);
    other_->setGeometry(220, 0, 40, 20);
    host_.resize(300, 600);
    host_.show();
    host_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host_));
  }
  void TearDown() override { labState = saved_; }

  LabState saved_{};
  QWidget host_;
  ParameterPanel* panel_ = nullptr;
  QPushButton* other_ = nullptr;
  int redraws_ = 0;
};

TEST_F(PanelRedraws, EachUserChangeRedrawsOnceAndProgrammaticOnesNever) {
  FakeUi ui;
  panel_->frModulation->show();
  panel_->frModulation->SetItemIndex(2);
  panel_->cb_Type4->setCurrentIndex(3);
  EXPECT_EQ(redraws_, 0);
  EXPECT_EQ(labState.modulation, saved_.modulation);

  panel_->frModulation->Button(3)->click();
  EXPECT_EQ(redraws_, 1);
  panel_->frModulation->Button(3)->click();  // already selected: nothing changes
  EXPECT_EQ(redraws_, 1);
  // The arrow keys move the selection like a click.
  panel_->frModulation->Button(3)->setFocus();
  QTest::keyClick(panel_->frModulation->Button(3), Qt::Key_Up);
  EXPECT_EQ(panel_->frModulation->ItemIndex(), 2);
  EXPECT_EQ(labState.modulation, 2);
  EXPECT_EQ(redraws_, 2);

  emit panel_->cb_Type4->activated(3);
  EXPECT_EQ(redraws_, 3);
  panel_->sb_Step4->setValue(4);
  EXPECT_EQ(redraws_, 4);

  panel_->frSettings2->show();
  NumericEdit* n = panel_->Field("txt_N");
  n->setFocus();
  n->setText("5");
  other_->setFocus();
  EXPECT_EQ(redraws_, 5);
  n->setFocus();
  n->setText("88888888888");
  other_->setFocus();
  EXPECT_EQ(redraws_, 5);
  EXPECT_EQ(ui.errors.size(), 1);
}

}  // namespace
