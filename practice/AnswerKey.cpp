/*
 * Walks a range of variants and, for each step that fixes numbers and records values, builds the
 * lab state those numbers give, computes its model off screen and keeps the quantities the step
 * lists. The result is plain data which two writers turn into text, one as JSON and one as CSV.
 * ComputeAsKey settles the window size, the hidden panel and the font in one place, so numbers to
 * be compared with the key have to be computed through it. A parameter set that gives no state
 * ends the whole run with a LabError.
 */
#include "practice/AnswerKey.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/ErrorDisplay.h"
#include "export/LabRecord.h"
#include "plot/PainterCanvas.h"
#include "state/LabState.h"
#include "works/LabDisplay.h"
#include "works/Registry.h"
#include "works/StepState.h"
#include "works/TargetMatch.h"
#include "works/Variant.h"

namespace {

// The measuring canvas and the layout both take this size and KeyWindow hands it out, so a change
// here moves the expected values that follow the plot area.
constexpr int kKeyWidth = 1920, kKeyHeight = 1080;

// Qt escapes a string only as part of a document, so the text is wrapped in a one-element array
// and the two brackets are cut off again; the quotes around the string stay.
QString JsonText(const QString& text) {
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// JSON has no notation for infinity or NaN; null keeps the document readable by any parser.
QString JsonNumber(double value) {
  return std::isfinite(value) ? FormatNumber(value) : QStringLiteral("null");
}

// A CSV cell: quoted where it holds the separator, a quote or a line break.
QString CsvCell(QString text) {
  if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
      !text.contains(QLatin1Char('\n')))
    return text;
  // Inner quotes are doubled before the outer pair goes on, or that pair would be doubled too:
  // a;"b" becomes "a;""b""".
  text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return QLatin1Char('"') + text + QLatin1Char('"');
}

bool Listed(const std::vector<std::string>& names, const QString& name) {
  return std::find(names.begin(), names.end(), name.toStdString()) != names.end();
}

}  // namespace

QSize KeyWindow() { return {kKeyWidth, kKeyHeight}; }

// The state is taken by value, so the caller's own keeps its panel and layout. One pixel of image
// is enough because the canvas serves only to measure text.
LabData ComputeAsKey(LabState state, const QFont& drawingFont) {
  QImage measure(1, 1, QImage::Format_RGB32);
  PainterCanvas canvas(measure, kKeyWidth, kKeyHeight, drawingFont);
  state.panelShown = 0;
  ApplyClientLayout(state, kKeyWidth, kKeyHeight);
  return ComputeLab(state, CellLayoutOf(state), TextWidthOn(canvas));
}

// Both ends of the range are included; a first variant above the last gives a key without
// variants.
AnswerKey MakeAnswerKey(const WorkRow& row, int firstVariant, int lastVariant,
                        const QFont& drawingFont) {
  AnswerKey key;
  key.work = row.number;
  for (int v = firstVariant; v <= lastVariant; ++v) {
    const Assignment assignment = AssignmentOfVariant(row, v);
    AnswerKey::Variant variant{v, {}};
    for (size_t i = 0; i < assignment.steps.size(); ++i) {
      const AssignmentStep& step = assignment.steps[i];
      AnswerKey::Step entry;
      entry.step = int(i) + 1;
      entry.caption = StepTitle(step);
      entry.target = step.target.has_value();
      entry.parameters = entry.target ? step.target->settings : step.settings;
      // A step whose numbers the student chooses freely (it sets no field) has nothing to
      // expect.
      const bool numbersGiven =
          std::any_of(entry.parameters.begin(), entry.parameters.end(),
                      [&row](const StepSetting& s) { return !FindSelector(row, s.name); });
      // A parameter that is not a selector of the work counts as a number. A step that sets
      // selectors alone still enters the key with its parameters, but with no values.
      if (numbersGiven && (step.record & kRecordValues)) {
        QString error;
        std::optional<LabState> state =
            step.target ? TargetState(row, *step.target, &error)
                        : StateOfSettings(row, entry.parameters, TargetBaseState(), &error);
        if (!state)
          throw LabError(QCoreApplication::translate("AnswerKey", "Вариант %1, шаг %2: %3")
                             .arg(v)
                             .arg(entry.step)
                             .arg(error));
        const LabData data = ComputeAsKey(*state, drawingFont);
        // A state may come without a model; the step then stays in the key with an empty list of
        // values.
        if (data.model)
          for (const WorkResults::Number& n : data.model->Results().values)
            if (Listed(step.quantities, n.name)) entry.values.emplace_back(n.name, n.value);
      }
      variant.steps.push_back(std::move(entry));
    }
    key.variants.push_back(std::move(variant));
  }
  return key;
}

QByteArray AnswerKeyJson(const AnswerKey& key) {
  QString out = QStringLiteral("{\"format\": \"signallab-key\", \"version\": 1, \"work\": %1,\n")
                    .arg(key.work);
  out += QStringLiteral(" \"variants\": [");
  for (size_t v = 0; v < key.variants.size(); ++v) {
    const AnswerKey::Variant& variant = key.variants[v];
    out += (v ? QStringLiteral(",\n  ") : QStringLiteral("\n  "));
    out += QStringLiteral("{\"variant\": %1, \"steps\": [").arg(variant.variant);
    for (size_t s = 0; s < variant.steps.size(); ++s) {
      const AnswerKey::Step& step = variant.steps[s];
      QStringList parameters, values;
      for (const StepSetting& p : step.parameters)
        parameters << JsonText(QString::fromStdString(p.name)) + QStringLiteral(": ") +
                          JsonText(p.text);
      for (const auto& [name, value] : step.values)
        values << JsonText(name) + QStringLiteral(": ") + JsonNumber(value);
      out += (s ? QStringLiteral(",\n    ") : QStringLiteral("\n    "));
      // The arg call with several strings fills all the places in one pass, so a caption that
      // itself contains %2 is left as it is.
      out += QStringLiteral(
                 "{\"step\": %1, \"caption\": %2, \"parameters\": {%3}, \"values\": "
                 "{%4}, \"target\": %5}")
                 .arg(QString::number(step.step), JsonText(step.caption),
                      parameters.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                      step.target ? QStringLiteral("true") : QStringLiteral("false"));
    }
    out += QStringLiteral("]}");
  }
  out += QStringLiteral("\n ]}\n");
  return out.toUtf8();
}

// Rows are written per value, so a step without values leaves no row here, while the JSON still
// lists it with empty "values".
QByteArray AnswerKeyCsv(const AnswerKey& key) {
  QString out = QStringLiteral("variant;step;caption;parameters;quantity;value\n");
  for (const AnswerKey::Variant& variant : key.variants)
    for (const AnswerKey::Step& step : variant.steps) {
      QStringList parameters;
      for (const StepSetting& p : step.parameters)
        parameters << QString::fromStdString(p.name) + QLatin1Char('=') + p.text;
      for (const auto& [name, value] : step.values)
        out += QStringList{QString::number(variant.variant),
                           QString::number(step.step),
                           CsvCell(step.caption),
                           CsvCell(parameters.join(QLatin1Char(' '))),
                           CsvCell(name),
                           FormatNumber(value)}
                   .join(QLatin1Char(';')) +
               QLatin1Char('\n');
    }
  // Spreadsheet programs commonly take the mark as the sign of UTF-8; without it Cyrillic captions
  // can come out garbled.
  return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}
