// Long pasted texts in the numeric fields reach the commit whole (only the two amplitude
// fields hold five characters, checked with the panel).

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include "state/LabState.h"
#include "panel/ParameterPanel.h"
#include "tests/FakeUi.h"

namespace {

class NumericEditPaste : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    panel_ = new ParameterPanel(&host_, [] {});
    panel_->setGeometry(0, 0, ParameterPanel::kWidth, 600);
    other_ = new QPushButton(&host_);
    other_->setGeometry(220, 0, 40, 20);
    host_.resize(300, 600);
    host_.show();
    host_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host_));
  }
  void TearDown() override { labState = saved_; }

  // Pastes the text over the field's content and moves the focus on, as a user does.
  NumericEdit& PasteAndLeave(const char* name, const QString& text) {
    NumericEdit* edit = panel_->Field(name);
    EXPECT_NE(edit, nullptr);
    edit->parentWidget()->show();
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->setText(text);
    edit->paste();
    other_->setFocus();
    return *edit;
  }

  FakeUi ui_;
  LabState saved_{};
  QWidget host_;
  ParameterPanel* panel_ = nullptr;
  QPushButton* other_ = nullptr;
};

TEST_F(NumericEditPaste, LongTextsReachTheCommitWhole) {
  const QString blanks32767(32767, QLatin1Char(' '));
  // Cut at 32,767 characters, "50" would have been lost and the carrier frequency clamped.
  NumericEdit& w2 = PasteAndLeave("txt_w2", blanks32767 + QStringLiteral("50"));
  EXPECT_EQ(labState.hfFrequency, 50.0f);
  EXPECT_EQ(w2.text(), QStringLiteral("50"));

  PasteAndLeave("txt_fpp", QString(40000, QLatin1Char('0')) + QStringLiteral("12"));
  EXPECT_EQ(labState.bandFpp, 12);
  PasteAndLeave("txt_m48", QStringLiteral("2,") + QString(40000, QLatin1Char(' ')) + "5");
  EXPECT_EQ(labState.m48, 2.5f);

  // A digit run past 32,767 characters is still read and reported, not cut into a value.
  const float before = labState.hfFrequency;
  PasteAndLeave("txt_w2", blanks32767 + QString(10, QLatin1Char('9')));
  EXPECT_EQ(labState.hfFrequency, before);
  ASSERT_EQ(ui_.errors.size(), 1);
  EXPECT_EQ(ui_.errors[0], QStringLiteral("'9999999999' is not a valid integer value."));
}

}  // namespace
