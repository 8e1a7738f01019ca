#pragma once
// The journal of a run: per work, what each recorded step of its assignment held when it was
// recorded — the parameters as they would be typed, the values and tables the step asks for from
// the work's model, and the picture of the graphs. Recording a step again replaces it; the
// journal of every work stays for the run, whichever work is open.

#include <QImage>
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "state/CellLayout.h"
#include "works/Assignment.h"
#include "works/WorkResults.h"

class WorkData;
struct LabState;

struct RecordedStep {
  int step = 0;  // its index among the assignment's steps
  // Every field of the work with the text that reads back as the stored number, then every
  // selector with its item index: what choosing the record again would apply.
  std::vector<std::pair<QString, QString>> parameters;
  std::vector<WorkResults::Number> values;  // those of the step's quantities, in its order
  std::vector<WorkResults::Table> tables;
  QImage graph;  // the graphs as exported; null when the step asks for none
  // An inverse step's match with its target when recorded, in per cent (how far the picture
  // is from the target's); nothing for a step without a target.
  std::optional<double> targetMatch;
  bool targetReached = false;  // the match was within the target's tolerance
  // The cells the values were computed in and the work's step (synthesis or spectrum step) when
  // recorded: the pixel columns of works 3 to 5 follow the cells, work 5's table the step.
  CellLayout layout;
  int workStep = 0;

  const QString* Parameter(const QString& name) const;
  const WorkResults::Number* Value(const QString& name) const;
  const WorkResults::Table* Table(const QString& name) const;
};

// The position of the work's step control in the state (0 for a work without one), and setting
// it.
int WorkStepOf(const LabState& state);
void SetWorkStep(LabState& state, int step);

// What recording keeps of the step from the state and the model computed for it.
RecordedStep MakeRecordedStep(int index, const AssignmentStep& step, const WorkData& model,
                              const LabState& state, QImage graph);

class Journal {
 public:
  // Keeps the entry for the work, replacing an earlier one of the same step.
  void Record(int work, RecordedStep entry);
  // The entry of that step, or nullptr when it was not recorded.
  const RecordedStep* Find(int work, int step) const;
  // The work's entries in the order of their steps.
  std::vector<const RecordedStep*> StepsOf(int work) const;
  // The variant the work's steps were done in (0: the task window's own numbers). Choosing
  // another variant for a work starts its journal afresh.
  int VariantOf(int work) const;
  void SetVariant(int work, int variant);
  // Forgets the work's entries.
  void Clear(int work);

 private:
  std::map<int, std::map<int, RecordedStep>> works_;
  std::map<int, int> variants_;
};

// One line of a derived graph: the recorded parameters that tell it apart (name, text) and its
// points in the order of their x.
struct DerivedSeries {
  std::vector<std::pair<QString, QString>> key;
  std::vector<std::pair<double, double>> points;
};

// The derived graph's lines from the recorded steps: a step gives a point where it recorded the
// graph's table (with at least two rows) and value; the lines come in the order of their first
// steps in the assignment, the points of each in the order of x.
std::vector<DerivedSeries> DerivedPoints(const DerivedGraph& graph,
                                         const std::vector<const RecordedStep*>& steps);
