// The registry of works against the window it describes: every control, group, selector and
// task window a row names exists, and entering a work through the registry shows what the row
// says.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QScrollBar>
#include <memory>
#include <set>

#include "app/MainWindow.h"
#include "app/TaskWindows.h"
#include "panel/ParameterPanel.h"
#include "panel/RadioGroup.h"
#include "state/LabState.h"
#include "tests/FakeUi.h"
#include "works/Registry.h"

namespace {

int ItemsOf(QWidget* control) {
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->count();
  if (auto* group = qobject_cast<RadioGroup*>(control))
    return int(group->findChildren<QRadioButton*>().size());
  return -1;
}

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = labState;
    window_ = std::make_unique<TfrmMain>(TfrmMain::Options{.showSplash = false});
    window_->resize(1366, 768);
  }
  void TearDown() override {
    window_.reset();
    labState = saved_;
  }

  LabState saved_;
  std::unique_ptr<TfrmMain> window_;
};

TEST_F(RegistryTest, EveryRowNamesWhatThePanelAndTheTaskWindowsHave) {
  ParameterPanel& panel = *window_->Panel;
  const std::unique_ptr<TaskWindows> tasks = CreateTaskWindows();
  std::set<TaskWindow*> taskWindows;
  int expectedNumber = 1;
  for (const WorkRow& row : Works()) {
    SCOPED_TRACE(row.number);
    EXPECT_EQ(row.number, expectedNumber++) << "rows in menu order";
    EXPECT_FALSE(WorkTitle(row).isEmpty());
    for (std::string_view name : row.panelControls)
      EXPECT_NE(panel.Control(name), nullptr) << name;
    EXPECT_FALSE(FieldsOf(row).empty());
    for (const NumericField* field : FieldsOf(row)) EXPECT_NE(panel.Field(field->name), nullptr);
    for (const WorkSelector& selector : row.selectors) {
      QWidget* control = panel.Control(selector.name);
      ASSERT_NE(control, nullptr) << selector.name;
      EXPECT_EQ(ItemsOf(control), selector.items) << selector.name;
    }
    if (!row.resetSelector.empty()) {
      EXPECT_NE(FindSelector(row, row.resetSelector), nullptr);
    }
    taskWindows.insert(TaskWindowAt(*tasks, row.taskWindow));
  }
  EXPECT_EQ(taskWindows.size(), Works().size()) << "one task window per work";
  EXPECT_EQ(taskWindows.count(nullptr), 0u);
  EXPECT_EQ(FindWork(0), nullptr);
  EXPECT_EQ(FindWork(6), nullptr);
}

// Entering through the registry: the work's own controls shown, the state's selectors read back
// as each row's first item (works 1 … 4 reset their kind; work 5 enters with the kind shown).
TEST_F(RegistryTest, EnteringShowsTheRowsControlsAndStepControl) {
  FakeUi ui;
  ui.defaultAnswer = true;  // leaving a work asks first
  window_->show();
  for (const WorkRow& row : Works()) {
    SCOPED_TRACE(row.number);
    window_->EnterWork(row.number);
    EXPECT_EQ(labState.labNumber, row.number);
    for (std::string_view name : row.panelControls)
      EXPECT_FALSE(window_->Panel->Control(name)->isHidden()) << name;
    for (const WorkSelector& selector : row.selectors)
      EXPECT_EQ(selector.itemOf(labState), window_->Panel->SelectorItem(selector.name))
          << selector.name;
    EXPECT_EQ(window_->sb_Sintez->isVisible(),
              row.step.control == WorkStep::Control::SynthesisBar);
    window_->tBtn_BackClick();
    for (std::string_view name : row.panelControls)
      EXPECT_TRUE(window_->Panel->Control(name)->isHidden()) << name;
  }
}

}  // namespace
