// The parameter panel on the real main window: typing into fields and moving the focus on,
// the selectors, and the painted background.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <memory>

#include "app/MainWindow.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "state/NumericEntry.h"
#include "state/ParameterPanel.h"
#include "tests/FakeUi.h"

namespace {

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
    switch (work) {
      case 1: window_->pm_Lab1Click(); break;
      case 2: window_->pm_Lab2Click(); break;
      case 3: window_->pm_Lab3Click(); break;
      case 4: window_->pm_Lab3_1Click(); break;
      default: window_->Lab4Click(); break;
    }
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
    window_->setWindowTitle(kNotRedrawn);
    window_->Button2->setFocus();
    ASSERT_TRUE(window_->Button2->hasFocus());
  }
  void Type(const char* name, const char* text) { Type(name, QString::fromUtf8(text)); }

  bool Redrawn() const { return window_->windowTitle() != kNotRedrawn; }

  FakeUi ui_;
  LabState saved_{};
  std::unique_ptr<TfrmMain> window_;
};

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
  EXPECT_EQ(ui_.errors[0], "'099999999999' is not a valid integer value.");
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
  const Row rows[] = {{1, &LabState::lfAmplitude},
                      {2, &LabState::phaseDeviation},
                      {3, &LabState::freqDeviation}};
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
    EXPECT_EQ(std::memcmp(&expected, &labState, sizeof labState), 0);
  }

  // With no modulation the field edits nothing: the text stays as typed, the picture is
  // redrawn all the same.
  Panel().frModulation->Button(0)->click();
  const LabState before = labState;
  Type("txt_A1", "4");
  EXPECT_EQ(std::memcmp(&before, &labState, sizeof labState), 0);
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

}  // namespace
