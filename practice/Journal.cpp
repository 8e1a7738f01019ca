/*
 * Takes snapshots of recorded steps, keeps them per work and step number, and derives graph points
 * from them. MakeRecordedStep copies what a step asks for out of a state and its model, Record
 * stores it, and StepsOf lists the entries in step order for DerivedPoints. Pointers from Find and
 * StepsOf lead into the journal's own maps: recording another step leaves them valid, but clearing
 * the work or changing its variant ends them.
 */
#include "practice/Journal.h"

#include <algorithm>

#include "export/LabRecord.h"
#include "export/RecordReader.h"
#include "state/LabState.h"
#include "works/Registry.h"
#include "works/WorkData.h"

namespace {

bool Listed(const std::vector<std::string>& names, const QString& name) {
  return std::find(names.begin(), names.end(), name.toStdString()) != names.end();
}

}  // namespace

// The pointer leads into this record's own list and lasts only as long as that list is unchanged;
// the two lookups below work alike.
const QString* RecordedStep::Parameter(const QString& name) const {
  for (const auto& [n, text] : parameters)
    if (n == name) return &text;
  return nullptr;
}

const WorkResults::Number* RecordedStep::Value(const QString& name) const {
  for (const WorkResults::Number& v : values)
    if (v.name == name) return &v;
  return nullptr;
}

const WorkResults::Table* RecordedStep::Table(const QString& name) const {
  for (const WorkResults::Table& t : tables)
    if (t.name == name) return &t;
  return nullptr;
}

// The work's row tells which field of the state its step control moves; an unknown work counts as
// one without a control.
int WorkStepOf(const LabState& state) {
  const WorkRow* row = FindWork(state.labNumber);
  if (!row) return 0;
  switch (row->step.control) {
    case WorkStep::Control::SynthesisBar:
      return state.walshStep;
    case WorkStep::Control::PanelStepBar:
      return state.spectrumStep;
    case WorkStep::Control::None:
      break;
  }
  return 0;
}

// Has to pair controls with fields exactly as WorkStepOf does, or a recorded step would not come
// back. The step is stored as given, without a range check, and a work without a control is left
// alone.
void SetWorkStep(LabState& state, int step) {
  const WorkRow* row = FindWork(state.labNumber);
  if (!row) return;
  if (row->step.control == WorkStep::Control::SynthesisBar) state.walshStep = step;
  if (row->step.control == WorkStep::Control::PanelStepBar) state.spectrumStep = step;
}

// The target match is not worked out here: targetMatch stays empty and targetReached false until
// the caller sets them. A graph passed for a step that does not record one is dropped.
RecordedStep MakeRecordedStep(int index, const AssignmentStep& step, const WorkData& model,
                              const LabState& state, QImage graph) {
  RecordedStep entry;
  entry.step = index;
  for (const LabRecord::Number& p : ParametersOf(state))
    entry.parameters.emplace_back(p.name, TypedText(p.value));
  if (step.record & kRecordValues) {
    const WorkResults results = model.Results();
    for (const WorkResults::Number& v : results.values)
      if (Listed(step.quantities, v.name)) entry.values.push_back(v);
    for (const WorkResults::Table& t : results.tables)
      if (Listed(step.quantities, t.name)) entry.tables.push_back(t);
  }
  if (step.record & kRecordGraph) entry.graph = std::move(graph);
  entry.layout = CellLayoutOf(state);
  entry.workStep = WorkStepOf(state);
  return entry;
}

void Journal::Record(int work, RecordedStep entry) {
  // Read out first, so that the map's key does not refer to an entry being moved from.
  const int step = entry.step;
  works_[work].insert_or_assign(step, std::move(entry));
}

// Looks up with find at both levels, so asking about a work never recorded adds nothing to the
// maps.
const RecordedStep* Journal::Find(int work, int step) const {
  const auto w = works_.find(work);
  if (w == works_.end()) return nullptr;
  const auto s = w->second.find(step);
  return s == w->second.end() ? nullptr : &s->second;
}

std::vector<const RecordedStep*> Journal::StepsOf(int work) const {
  std::vector<const RecordedStep*> steps;
  if (const auto w = works_.find(work); w != works_.end())
    for (const auto& [index, entry] : w->second) steps.push_back(&entry);
  return steps;
}

int Journal::VariantOf(int work) const {
  const auto v = variants_.find(work);
  return v == variants_.end() ? 0 : v->second;
}

void Journal::SetVariant(int work, int variant) {
  // Choosing the current variant again must not lose the entries. A work with no variant set
  // counts as 0, so setting 0 on it changes nothing.
  if (VariantOf(work) == variant) return;
  Clear(work);
  variants_[work] = variant;
}

// The chosen variant survives; only the entries go.
void Journal::Clear(int work) { works_.erase(work); }

std::vector<DerivedSeries> DerivedPoints(const DerivedGraph& graph,
                                         const std::vector<const RecordedStep*>& steps) {
  std::vector<DerivedSeries> lines;
  if (!graph.caption) return lines;
  const QString tableName = QString::fromStdString(graph.xTable);
  const QString column = QString::fromStdString(graph.xColumn);
  const QString valueName = QString::fromStdString(graph.yValue);
  for (const RecordedStep* step : steps) {
    const WorkResults::Table* table = step->Table(tableName);
    const WorkResults::Number* value = step->Value(valueName);
    // Two rows are the least that give an interval; a step lacking any of these adds no point.
    if (!table || !value || table->rows.size() < 2) continue;
    const qsizetype c = table->columns.indexOf(column);
    if (c < 0 || size_t(c) >= table->rows[0].size() || size_t(c) >= table->rows[1].size()) continue;
    // The x is the spacing of the first two rows in the column: 0.25 and 0.5 give 0.25.
    const double x = table->rows[1][c] - table->rows[0][c];
    // Steps whose texts agree in all these parameters share a line. A parameter that was not
    // recorded enters as empty text, so such steps still group together.
    std::vector<std::pair<QString, QString>> key;
    for (const std::string& name : graph.seriesParameters) {
      const QString n = QString::fromStdString(name);
      const QString* text = step->Parameter(n);
      key.emplace_back(n, text ? *text : QString());
    }
    auto line = std::find_if(lines.begin(), lines.end(),
                             [&key](const DerivedSeries& s) { return s.key == key; });
    // Adding a line can move the others in memory, so the iterator is used at once and looked up
    // afresh for the next step.
    if (line == lines.end()) line = lines.insert(lines.end(), DerivedSeries{key, {}});
    line->points.emplace_back(x, value->value);
  }
  // Pairs sort by x and then by y; steps with equal x all keep their points.
  for (DerivedSeries& line : lines) std::sort(line.points.begin(), line.points.end());
  return lines;
}
