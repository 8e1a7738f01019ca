#pragma once
// The registry of works: one row per work, saying what the rest of the program needs of it — its
// number and title, the panel controls it shows and the groups that hold its fields, its
// selectors, its step control and its task window. Entering, the menus, the keys, export, the
// command line and the benchmarks read these rows; none of them switches on the work number.

#include <QString>
#include <span>
#include <string_view>
#include <vector>

#include "state/LabState.h"
#include "state/NumericEntry.h"

// A selector of the panel: a combo box or a radio group whose item the state mirrors.
struct WorkSelector {
  std::string_view name;  // the control's name, "cb_Type1", "frModulation"
  int items;              // how many items it offers
  int (*itemOf)(const LabState& state);  // the item the state stands for
};

// The control a work steps through: the synthesis bar of work 1 or the "Шаг №" bar of work 5.
struct WorkStep {
  enum class Control { None, SynthesisBar, PanelStepBar };
  Control control = Control::None;
  int lowest = 0;
  int highest = 0;
};

struct WorkRow {
  int number;         // 1 … 5, as the menu numbers it
  const char* title;  // the menu item and the caption over the graphs (untranslated source)
  // The panel controls that entering shows (by name), and the selector whose item entering
  // resets to the first one; empty when the work enters with the item its selector shows.
  std::span<const std::string_view> panelControls;
  std::string_view resetSelector;
  std::span<const std::string_view> fieldGroups;  // the panel groups that hold its fields
  std::span<const WorkSelector> selectors;
  WorkStep step;
  int taskWindow;  // index of its task window among TaskWindows' windows
};

// Every work, in menu order.
std::span<const WorkRow> Works();

// The row of work number n; nullptr when there is none.
const WorkRow* FindWork(int number);

// The title of a row, translated.
QString WorkTitle(const WorkRow& row);

// The row's fields in the panel's order, from the one field table.
std::vector<const NumericField*> FieldsOf(const WorkRow& row);

// The selector of that name among the row's; nullptr when it has none of that name.
const WorkSelector* FindSelector(const WorkRow& row, std::string_view name);
