#include "export/LabRecord.h"

#include <cmath>
#include <string_view>

#include "state/NumericEntry.h"
#include "works/Registry.h"

namespace {

QString Name(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

LabRecord::Series SeriesOf(const QString& name, const DataSeries& data, const QString& xUnit,
                           const QString& yUnit) {
  return {name, data, xUnit, yUnit};
}

void AddWalsh(const WalshData& d, LabRecord& r) {
  r.values.push_back({QStringLiteral("step"), double(d.step)});
  r.series.push_back(SeriesOf(QStringLiteral("signal"), d.signal, "ms", "V"));
  DataSeries spectrum;
  LabRecord::Table table{QStringLiteral("walsh"), {"k", "C_k"}, {}};
  for (int k = 0; k <= 16; ++k) {
    spectrum.Add(float(k), d.coefficients[k]);
    table.rows.push_back({double(k), double(d.coefficients[k])});
  }
  r.series.push_back(SeriesOf(QStringLiteral("walsh_spectrum"), spectrum, "k", "V"));
  for (const WalshData::SynthesisStep& step : d.synthesis) {
    const QString n = QString::number(step.number);
    r.series.push_back(SeriesOf(QStringLiteral("synthesis_term_") + n, step.term, "ms", "V"));
    r.series.push_back(SeriesOf(QStringLiteral("synthesis_sum_") + n, step.sum, "ms", "V"));
  }
  r.tables.push_back(std::move(table));
}

void AddSampling(const SamplingData& d, LabRecord& r) {
  r.values.push_back({QStringLiteral("error_percent"), double(d.errorPercent)});
  r.values.push_back({QStringLiteral("samples"), double(d.samples.size())});
  r.series.push_back(SeriesOf(QStringLiteral("signal"), d.signal, "ms", "V"));
  DataSeries samples;
  LabRecord::Table table{QStringLiteral("samples"), {"n", "t_ms", "value"}, {}};
  for (const SamplingData::Sample& s : d.samples) {
    samples.Add(s.tMs, s.value);
    table.rows.push_back({double(s.index), double(s.tMs), double(s.value)});
  }
  r.series.push_back(SeriesOf(QStringLiteral("samples"), samples, "ms", "V"));
  r.series.push_back(SeriesOf(QStringLiteral("reconstruction"), d.reconstruction, "ms", "V"));
  r.tables.push_back(std::move(table));
}

void AddModulation(const ModulationData& d, LabRecord& r) {
  r.values.push_back({QStringLiteral("a0"), double(d.a0)});
  r.series.push_back(SeriesOf(QStringLiteral("signal"), d.signal, "rad", "V"));
  DataSeries spectrum;
  LabRecord::Table table{QStringLiteral("spectrum"), {"n", "f_kHz", "amplitude"}, {}};
  for (const ModulationData::Line& line : d.lines) {
    spectrum.Add(line.fKHz, line.height);
    table.rows.push_back({double(line.n), double(line.fKHz), double(line.height)});
  }
  r.series.push_back(SeriesOf(QStringLiteral("spectrum"), spectrum, "kHz", "V"));
  r.tables.push_back(std::move(table));
}

void AddSpectrum(const SpectrumData& d, LabRecord& r) {
  r.values.push_back({QStringLiteral("c0"), double(d.c0)});
  r.values.push_back({QStringLiteral("step"), double(d.step)});
  r.series.push_back(SeriesOf(QStringLiteral("signal"), d.signal, "ms", "V"));
  DataSeries amplitude, phase;
  amplitude.Add(0, d.c0);
  LabRecord::Table table{QStringLiteral("coefficients"), {"k", "a_k", "b_k", "A_k", "phi_rad"}, {}};
  for (int k = 1; k <= 15; ++k) {
    amplitude.Add(float(k), d.amplitude[k]);
    phase.Add(float(k), d.phase[k]);
    table.rows.push_back(
        {double(k), double(d.a[k]), double(d.b[k]), double(d.amplitude[k]), double(d.phase[k])});
  }
  r.series.push_back(SeriesOf(QStringLiteral("amplitude_spectrum"), amplitude, "kHz", "V"));
  r.series.push_back(SeriesOf(QStringLiteral("phase_spectrum"), phase, "kHz", "rad"));
  r.tables.push_back(std::move(table));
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
  return std::isfinite(value) ? FormatNumber(value) : QStringLiteral("null");
}

template <typename T>
QString JsonArray(const std::vector<T>& values) {
  QString out = QStringLiteral("[");
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += QLatin1Char(',');
    out += JsonNumber(double(values[i]));
  }
  return out + QLatin1Char(']');
}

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
  switch (data.work) {
    case 1:
      AddWalsh(data.walsh, r);
      break;
    case 2:
      AddSampling(data.sampling, r);
      break;
    case 3:
    case 4:
      AddModulation(data.modulation, r);
      break;
    case 5:
      AddSpectrum(data.spectrum, r);
      break;
    default:
      break;
  }
  return r;
}

QString FormatNumber(double value) {
  if (value == 0) return QStringLiteral("0");  // also -0
  return QString::number(value, 'g', 9);
}

QByteArray ToCsv(const LabRecord& record) {
  QString out;
  if (!record.tables.empty()) {
    const LabRecord::Table& t = record.tables.front();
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
  QString out = QStringLiteral("{\n  \"work\": %1,\n").arg(r.work);
  out += QStringLiteral("  \"parameters\": ") + JsonNumbers(r.parameters) + QStringLiteral(",\n");
  out += QStringLiteral("  \"values\": ") + JsonNumbers(r.values) + QStringLiteral(",\n");
  out += QStringLiteral("  \"series\": {");
  for (size_t i = 0; i < r.series.size(); ++i) {
    const LabRecord::Series& s = r.series[i];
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
