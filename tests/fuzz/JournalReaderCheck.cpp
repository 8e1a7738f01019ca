/*
 * Runs ReadJournal on arbitrary bytes against one fixed work and turns the outcome into the first
 * broken property, or an empty string. A LabError counts as a proper refusal if its text is a
 * single non-empty line. A journal that comes back is walked step by step, with each numeric text
 * parsed again by its field's own parser.
 */
#include "tests/fuzz/JournalReaderCheck.h"

#include <cmath>
#include <exception>
#include <set>

#include "core/ErrorDisplay.h"
#include "practice/JournalFile.h"
#include "state/NumericEntry.h"

namespace {

// Used both in the shape given to the reader and in the range check, so both accept steps 0 to 31.
constexpr int kSteps = 32;

std::optional<JournalShape> Shapes(int work) {
  if (work != 2) return std::nullopt;
  JournalShape shape;
  for (std::string_view name : {"txt_E2", "txt_ti2", "txt_N", "txt_fpp", "txt_tz"})
    shape.work.fields.push_back(FindNumericField(name));
  // Four items mean indices 0 to 3; Check repeats that bound as a literal, so change both
  // together.
  shape.work.selectors = {{"cb_Type2", 4}};
  shape.steps = kSteps;
  return shape;
}

std::string Check(const QByteArray& bytes) {
  SavedJournal saved;
  try {
    saved = ReadJournal(bytes, Shapes);
  } catch (const LabError& e) {
    const QString reason = e.Text();
    if (reason.isEmpty()) return "a refusal without a reason";
    if (reason.contains(QLatin1Char('\n'))) return "a refusal of more than one line";
    return {};
  } catch (const std::exception& e) {
    return std::string("an error other than LabError: ") + e.what();
  }
  if (saved.work != 2) return "a journal of an unknown work";
  if (saved.variant < 0 || saved.variant > 99) return "a variant out of range";
  // Starting at -1 admits step 0, and the strict increase also catches repeats: 0, 3, 3 fails at
  // the second 3.
  int last = -1;
  for (const RecordedStep& step : saved.steps) {
    if (step.step <= last || step.step >= kSteps) return "steps out of range or order";
    last = step.step;
    if (step.layout.plotWidth <= 0 || step.layout.plotHeight <= 0) return "an empty plot area";
    std::set<QString> seen;
    for (const auto& [name, text] : step.parameters) {
      if (!seen.insert(name).second) return "a parameter twice: " + name.toStdString();
      if (name == QLatin1String("cb_Type2")) {
        bool ok = false;
        const int item = text.toInt(&ok);
        if (!ok || item < 0 || item > 3) return "a selector item out of range";
        continue;
      }
      const NumericField* field = FindNumericField(name.toStdString());
      if (!field || name == QLatin1String("txt_E1")) return "an unknown parameter";
      try {
        const double v =
            field->parser == FieldParser::Integer ? double(ParseLeadingInt(text)) : ParseReal(text);
        if (!std::isfinite(v)) return "a parameter that is not finite";
      } catch (const LabError&) {
        return "a parameter text its parser refuses: " + text.toStdString();
      }
    }
    for (const WorkResults::Number& v : step.values)
      if (!std::isfinite(v.value)) return "a value that is not finite";
    for (const WorkResults::Table& t : step.tables)
      for (const std::vector<double>& row : t.rows) {
        if (qsizetype(row.size()) != t.columns.size()) return "a table row of another width";
        for (double v : row)
          if (!std::isfinite(v)) return "a table cell that is not finite";
      }
    // Written as a negated >= so that NaN fails too; a plain < 0 would let it through.
    if (step.targetMatch && !(*step.targetMatch >= 0)) return "a negative match";
  }
  return {};
}

}  // namespace

std::string CheckJournalReading(const QByteArray& bytes) { return Check(bytes); }
