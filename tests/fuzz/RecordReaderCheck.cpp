/*
 * Runs ReadSavedWork on arbitrary bytes and returns the first broken property, or an empty string.
 * The same Shapes function serves the reader and then the check, which looks up the shape of the
 * work that came back. The bytes are also parsed a second time with Qt's JSON classes, so that
 * names and numbers are compared with the file itself and not with the reader's account of it.
 */
#include "tests/fuzz/RecordReaderCheck.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <exception>
#include <set>

#include "core/ErrorDisplay.h"
#include "export/RecordReader.h"
#include "state/NumericEntry.h"

namespace {

// Two works of the shape the registry gives: one with a list and the fields of work 2, one
// with three radio groups and the fields of works 3 and 4.
std::optional<WorkShape> Shapes(int work) {
  WorkShape shape;
  const auto take = [&shape](std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) shape.fields.push_back(FindNumericField(name));
  };
  if (work == 2) {
    take({"txt_E2", "txt_ti2", "txt_N", "txt_fpp", "txt_tz"});
    shape.selectors = {{"cb_Type2", 4}};
    return shape;
  }
  if (work == 3) {
    take({"txt_A1", "txt_w1", "txt_f1", "txt_t1", "txt_A2", "txt_w2", "txt_f2", "txt_os2"});
    shape.selectors = {{"frType", 2}, {"frModulation", 4}, {"frForm", 4}};
    return shape;
  }
  return std::nullopt;
}

std::string Check(const QByteArray& bytes) {
  SavedWork saved;
  try {
    saved = ReadSavedWork(bytes, Shapes);
  } catch (const LabError& e) {
    const QString reason = e.Text();
    if (reason.isEmpty()) return "a refusal without a reason";
    if (reason.contains(QLatin1Char('\n'))) return "a refusal of more than one line";
    return {};
  } catch (const std::exception& e) {
    return std::string("an error other than LabError: ") + e.what();
  }
  const std::optional<WorkShape> shape = Shapes(saved.work);
  if (!shape) return "a record of an unknown work";
  const QJsonObject parameters =
      QJsonDocument::fromJson(bytes).object().value(QLatin1String("parameters")).toObject();
  // Set at the first numeric field; a selector met after that breaks the required order of
  // selectors first.
  bool fieldsBegun = false;
  std::set<QString> seen;
  for (const auto& [name, text] : saved.sets) {
    if (!seen.insert(name).second) return "a name twice: " + name.toStdString();
    if (!parameters.contains(name)) return "a name not in the file: " + name.toStdString();
    const double value = parameters.value(name).toDouble();
    const WorkShape::Selector* selector = nullptr;
    for (const WorkShape::Selector& s : shape->selectors)
      if (name.toStdString() == s.name) selector = &s;
    if (selector) {
      if (fieldsBegun) return "a selector after a field: " + name.toStdString();
      bool ok = false;
      const int item = text.toInt(&ok);
      // The item is compared with the file's number as a double, so 2.5 in the file with the text
      // "2" fails instead of passing as truncated.
      if (!ok || item < 0 || item >= selector->items || item != value)
        return "a selector item the selector does not offer: " + name.toStdString();
      continue;
    }
    fieldsBegun = true;
    const NumericField* field = FindNumericField(name.toStdString());
    bool known = false;
    // Fields are matched by address, which relies on FindNumericField giving the same pointer for
    // the same name. This has to come before the parser is chosen, because that step dereferences
    // field.
    for (const NumericField* f : shape->fields) known = known || f == field;
    if (!known) return "a field the work does not have: " + name.toStdString();
    float read = 0;
    try {
      // The float conversion of an integer field is not compared with anything; for those fields
      // only the parser's acceptance counts.
      read = field->parser == FieldParser::Integer ? float(ParseLeadingInt(text)) : ParseReal(text);
    } catch (const LabError&) {
      return "a field text its parser refuses: " + text.toStdString();
    }
    // Numbers a person types (up to a million, no finer than the float can tell at 9 digits)
    // come back as the same float through the real parser.
    if (field->parser == FieldParser::Real && std::fabs(value) < 1e6 &&
        (value == 0 || std::fabs(value) >= 1e-3) && read != static_cast<float>(value))
      return "a field text that reads as another number: " + text.toStdString();
  }
  // Each name in seen is distinct and was found in the file, so equal counts prove that the two
  // sets of names are the same. Five parameters in the file and four read back fail here.
  if (seen.size() != static_cast<std::size_t>(parameters.size()))
    return "a name of the file left out";
  return {};
}

}  // namespace

std::string CheckRecordReading(const QByteArray& bytes) { return Check(bytes); }
