#pragma once
// A work's assignment as data: the numbered steps of its task window, each with the window's own
// words, the parameter set it asks for (what a person would type into each field and choose in
// each selector) and what is to be recorded of it; and a graph the program builds from the
// recorded steps where the assignment asks for one. The pane "Ход работы" lists the steps, sets
// their parameters through the panel's own commits and keeps what was recorded.
//
// A step's parameters are plain values, not texts of the code: a rule that gives every student
// other numbers replaces them step by step.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One value of a step: a field's name with the text typed into it ("txt_w2", "50"), or a
// selector's name with the index of its item ("frModulation", "3").
struct StepSetting {
  std::string name;
  QString text;
};

// What recording a step keeps besides its parameters.
enum StepRecord : int {
  kRecordValues = 1,  // the named values and tables listed in `quantities`
  kRecordGraph = 2,   // the picture of the graphs
};

// A picture the student is to reach: the graphs the work draws for a parameter set the program
// knows, so every target can be reached. The settings are the answer: the pane never shows them.
struct StepTarget {
  std::vector<StepSetting> settings;
  // The series of the work's results whose lines are compared with the student's ("spectrum").
  std::string lines = "spectrum";
  // The series of the signal compared too where the target is a signal ("signal"); empty: the
  // lines alone.
  std::string signal;
  // The position of the work's step control the target is shown at (work 5 builds its spectrum
  // harmonic by harmonic); 0: where the program starts it.
  int step = 0;
  // How far, in per cent, the student's picture may stay from the target's and still reach it.
  double tolerance = 2.0;
};

struct AssignmentStep {
  // The task window's lines the step carries out, read one after the other: source texts of the
  // context "TaskWindow", the same as the window's labels.
  std::vector<const char*> caption;
  // Which of the lines' sets this step is where its parameters do not say it ("М=50%"): a
  // source text of the context "Assignment"; nullptr where the parameters say it all.
  const char* detail = nullptr;
  // Applied in order: selectors first where a selector decides what a field edits.
  std::vector<StepSetting> settings;
  int record = kRecordValues | kRecordGraph;
  // The keys of WorkResults values and the names of its tables that recording keeps.
  std::vector<std::string> quantities;
  // An inverse step: the picture to reach; recording keeps the parameters found.
  std::optional<StepTarget> target;
};

// A graph the program draws from the recorded steps: one point per recorded step, x taken from
// the spacing of a column of one of its tables (the sampling interval from the sample times),
// y one of its values; one line per value of the parameter that tells the series apart.
struct DerivedGraph {
  const char* caption = nullptr;  // context "TaskWindow"; nullptr: the assignment has none
  std::string xTable, xColumn;    // x: rows[1] - rows[0] of that column
  std::string yValue;             // y: that named value
  // The parameters whose values tell the series apart ("cb_Type2", "txt_fpp"), as recorded.
  std::vector<std::string> seriesParameters;
  const char* xCaption = "";  // axis captions, context "Assignment"
  const char* yCaption = "";
};

struct Assignment {
  std::vector<AssignmentStep> steps;
  DerivedGraph derived;
};

// The step's caption lines joined and, after a dash, its detail, in the interface's language.
QString StepTitle(const AssignmentStep& step);

// The value the step gives the named parameter; nullptr where it sets none.
const QString* SettingOf(const AssignmentStep& step, const std::string& name);

// The assignments of the built-in works, one file each beside the work's model.
const Assignment& WalshAssignment();
const Assignment& SamplingAssignment();
const Assignment& FmAimAssignment();  // work 3
const Assignment& AmAssignment();     // work 4
const Assignment& FourierAssignment();
