#pragma once
// The registry of works: one row per work, saying what the rest of the program needs of it — its
// number and title, how entering it sets the state, the panel controls it shows and the groups
// that hold its fields, its selectors, its step control, its task window, and its model, whose
// data (WorkData) draws the display and gives export, the protocol, the readout and the sound
// what they need. Entering, the menus, the keys, drawing, export, the readout, the sound, the
// command line and the benchmarks read these rows; none of them switches on the work number.
//
// A new work is a folder under works/ with its model, view and WorkData, and a row here.

#include <QString>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "state/CellLayout.h"
#include "state/LabState.h"
#include "state/NumericEntry.h"
#include "works/Assignment.h"
#include "works/CellFrame.h"
#include "works/WorkData.h"

// A selector of the panel: a combo box or a radio group whose item the state mirrors.
struct WorkSelector {
  std::string_view name;  // the control's name, "cb_Type1", "frModulation"
  int items;              // how many items it offers
  int (*itemOf)(const LabState& state);  // the item the state stands for
  // What choosing the item writes into the state, as its change handler does (without the
  // panel's captions); for reading what a field would edit after a choice. nullptr: unknown.
  void (*choose)(LabState& state, int item) = nullptr;
};

// The control a work steps through: the synthesis bar of work 1 or the "Шаг №" bar of work 5.
struct WorkStep {
  enum class Control { None, SynthesisBar, PanelStepBar };
  Control control = Control::None;
  int lowest = 0;
  int highest = 0;
  const char* what = "";  // what one position is, untranslated source (context "Works")
};

struct WorkRow {
  int number;         // 1 … 5, as the menu numbers it
  const char* title;  // the menu item and the caption over the graphs (untranslated source)
  // The first digit of signalCode that the work's display answers to (works 3 and 4 share 3).
  int signalGroup;
  // Sets the state for entering the work, with the kind its selector shows.
  void (*enter)(LabState& state, int work, int kind);
  // The model: everything the work shows for a state, computed in the given cells; textWidth
  // measures in the font the picture is drawn in.
  std::unique_ptr<WorkData> (*compute)(const LabState& state, const CellLayout& cells,
                                       const TextWidth& textWidth);
  // The panel controls that entering shows (by name), and the selector whose item entering
  // resets to the first one; empty when the work enters with the item its selector shows.
  std::span<const std::string_view> panelControls;
  std::string_view resetSelector;
  std::span<const std::string_view> fieldGroups;  // the panel groups that hold its fields
  std::span<const WorkSelector> selectors;
  WorkStep step;
  int taskWindow;  // index of its task window among TaskWindows' windows, -1 for none
  // A few words for file names, "АМ" (untranslated source, context "Works"); empty: the title's.
  const char* shortTitle = "";
  // Its assignment as numbered steps (the pane "Ход работы"); nullptr for none.
  const Assignment& (*assignment)() = nullptr;
};

// Every work, in menu order.
std::span<const WorkRow> Works();

// A further work, added after the built-in ones for as long as this object lives (tests and
// tools that bring their own work). Its number must not be taken; the menus list it only when
// they are built after it was added.
class WorkRegistration {
 public:
  explicit WorkRegistration(const WorkRow& row);
  ~WorkRegistration();
  WorkRegistration(const WorkRegistration&) = delete;
  WorkRegistration& operator=(const WorkRegistration&) = delete;

 private:
  int number_;
};

// The row whose display the state shows: that of its work number when it answers to the
// state's signal group, else the first one that does; nullptr with no work open.
const WorkRow* RowOfState(const LabState& state);

// The row of work number n; nullptr when there is none.
const WorkRow* FindWork(int number);

// The title of a row, translated.
QString WorkTitle(const WorkRow& row);
// Its short title, translated: the row's own, else the title after its "№N. ".
QString WorkShortTitle(const WorkRow& row);

// The row's fields in the panel's order, from the one field table.
std::vector<const NumericField*> FieldsOf(const WorkRow& row);

// The selector of that name among the row's; nullptr when it has none of that name.
const WorkSelector* FindSelector(const WorkRow& row, std::string_view name);
