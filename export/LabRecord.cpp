/*
 * Gathers a work's parameters and its model's results into a LabRecord and builds CSV or JSON text
 * from it. MakeLabRecord reads the parameters through the registry's fields and selectors and then
 * copies the results in; ToCsv and ToJson work from the finished record alone. Parameters, values,
 * series and table cells all end in FormatNumber, so a finite number is spelled alike in both
 * formats.
 */
#include "export/LabRecord.h"

#include <cmath>
#include <string_view>

#include "state/NumericEntry.h"
#include "works/Registry.h"

namespace {

QString Name(std::string_view name) {
  // The length is passed because a string_view need not end in a zero byte.
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// A JSON string: quotes, backslashes and control characters escaped; the rest as UTF-8.
QString JsonString(const QString& text) {
  QString out = QStringLiteral("\"");
  for (const QChar c : text) {
    if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
      out += QLatin1Char('\\');
      out += c;
    } else if (c.unicode() < 0x20) {
      out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    } else {
      out += c;
    }
  }
  return out + QLatin1Char('"');
}

QString JsonNumber(double value) {
  // JSON has no spelling for NaN or infinity, so such values become null.
  return std::isfinite(value) ? FormatNumber(value) : QStringLiteral("null");
}

template <typename T>
QString JsonArray(const std::vector<T>& values) {
  QString out = QStringLiteral("[");
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += QLatin1Char(',');
    // The cast lets one template serve vectors of different number types.
    out += JsonNumber(double(values[i]));
  }
  return out + QLatin1Char(']');
}

// Keeps the vector's order and doesn't merge equal names, so names should be unique within one
// list. An empty list gives "{}" on one line.
QString JsonNumbers(const std::vector<LabRecord::Number>& numbers) {
  QString out = QStringLiteral("{");
  for (size_t i = 0; i < numbers.size(); ++i) {
    out += (i ? QStringLiteral(",\n    ") : QStringLiteral("\n    "));
    out += JsonString(numbers[i].name) + QStringLiteral(": ") + JsonNumber(numbers[i].value);
  }
  return out + (numbers.empty() ? QStringLiteral("}") : QStringLiteral("\n  }"));
}

}  // namespace

QStringList FieldNamesOf(int work) {
  QStringList names;
  // An unknown work number finds no row and gives an empty list.
  if (const WorkRow* row = FindWork(work))
    for (const NumericField* f : FieldsOf(*row)) names << Name(f->name);
  return names;
}

QStringList SelectorNamesOf(int work) {
  QStringList names;
  if (const WorkRow* row = FindWork(work))
    for (const WorkSelector& selector : row->selectors) names << Name(selector.name);
  return names;
}

std::vector<LabRecord::Number> ParametersOf(const LabState& state) {
  std::vector<LabRecord::Number> out;
  for (const QString& name : FieldNamesOf(state.labNumber)) {
    const NumericField* field = FindNumericField(name.toStdString());
    const std::optional<FieldSlot> slot = field ? TargetOf(*field, state) : std::nullopt;
    if (!slot) continue;
    // A slot points to either a real or an integer member of the state; integer is read only when
    // real is null.
    out.push_back(
        {name, slot->real ? double(state.*(slot->real)) : double(state.*(slot->integer))});
  }
  if (const WorkRow* row = FindWork(state.labNumber))
    for (const WorkSelector& selector : row->selectors)
      out.push_back({Name(selector.name), double(selector.itemOf(state))});
  return out;
}

LabRecord MakeLabRecord(const LabData& data, const LabState& state) {
  LabRecord r;
  r.work = data.work;
  r.parameters = ParametersOf(state);
  // Assigning through the base class replaces only the WorkResults part and leaves work and
  // parameters as set above. Without a model the results stay empty, but the parameters are still
  // written.
  if (data.model) static_cast<WorkResults&>(r) = data.model->Results();
  return r;
}

QString FormatNumber(double value) {
  if (value == 0) return QStringLiteral("0");  // also -0
  // QString::number ignores the locale. Nine digits tell neighbouring floats apart: the float 0.1
  // reads 0.100000001. Whole numbers of ten digits or more switch to an exponent, so 1000000000
  // becomes 1e+09.
  return QString::number(value, 'g', 9);
}

QByteArray ToCsv(const LabRecord& record) {
  QString out;
  // Only the first table is written, so its place in the list matters; a record without tables
  // gives empty output.
  if (!record.tables.empty()) {
    const LabRecord::Table& t = record.tables.front();
    // Column names are joined without quoting and must not contain a comma.
    out += t.columns.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const std::vector<double>& row : t.rows) {
      QStringList cells;
      for (double v : row) cells << FormatNumber(v);
      out += cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
  }
  return out.toUtf8();
}

QByteArray ToJson(const LabRecord& r) {
  // The marker is filled before any other text is appended, so percent signs in names are not
  // taken for markers.
  QString out = QStringLiteral("{\n  \"work\": %1,\n").arg(r.work);
  out += QStringLiteral("  \"parameters\": ") + JsonNumbers(r.parameters) + QStringLiteral(",\n");
  out += QStringLiteral("  \"values\": ") + JsonNumbers(r.values) + QStringLiteral(",\n");
  out += QStringLiteral("  \"series\": {");
  for (size_t i = 0; i < r.series.size(); ++i) {
    const LabRecord::Series& s = r.series[i];
    // The comma goes before each entry but the first, since JSON allows none after the last.
    out += (i ? QStringLiteral(",\n    ") : QStringLiteral("\n    "));
    out += JsonString(s.name) + QStringLiteral(": {\"x_unit\": ") + JsonString(s.xUnit) +
           QStringLiteral(", \"y_unit\": ") + JsonString(s.yUnit) + QStringLiteral(", \"x\": ") +
           JsonArray(s.data.x) + QStringLiteral(", \"y\": ") + JsonArray(s.data.y) +
           QLatin1Char('}');
  }
  out += r.series.empty() ? QStringLiteral("},\n") : QStringLiteral("\n  },\n");
  out += QStringLiteral("  \"tables\": {");
  for (size_t i = 0; i < r.tables.size(); ++i) {
    const LabRecord::Table& t = r.tables[i];
    out += (i ? QStringLiteral(",\n    ") : QStringLiteral("\n    "));
    // Rows are arrays in column order: columns a and b with two rows read {"columns": ["a","b"],
    // "rows": [[1,2],[3,4]]}.
    QStringList columns;
    for (const QString& c : t.columns) columns << JsonString(c);
    out +=
        JsonString(t.name) + QStringLiteral(": {\"columns\": [") + columns.join(QLatin1Char(','));
    out += QStringLiteral("], \"rows\": [");
    for (size_t j = 0; j < t.rows.size(); ++j) {
      if (j) out += QLatin1Char(',');
      out += JsonArray(t.rows[j]);
    }
    out += QStringLiteral("]}");
  }
  out += r.tables.empty() ? QStringLiteral("}\n}\n") : QStringLiteral("\n  }\n}\n");
  return out.toUtf8();
}
