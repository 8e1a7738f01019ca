/*
 * Turns the recorded steps of one work into what the protocol prints and the JSON saved with it.
 * The public function looks up the work and its variant, rebuilds the assignment, and makes one
 * section per recorded step: ParameterRows lists the parameters, ResultText writes the numbers and
 * TableOf the tables. Labels and item names are read from the live panel, so the protocol uses the
 * words the user sees there. A graph built from the recorded steps is drawn last and added as a
 * section of its own.
 */
#include "practice/JournalProtocol.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QRadioButton>
#include <cmath>
#include <set>

#include "panel/ParameterPanel.h"
#include "panel/RadioGroup.h"
#include "plot/PainterCanvas.h"
#include "practice/DerivedGraphView.h"
#include "practice/JournalCheck.h"
#include "practice/JournalFile.h"
#include "state/LabState.h"
#include "state/NumberFormat.h"
#include "state/NumericEntry.h"
#include "works/Registry.h"
#include "works/StepState.h"
#include "works/Variant.h"

namespace {

// In pixels; the height is a base that grows by 14 for each line drawn, so three lines give 362.
constexpr int kDerivedWidth = 700, kDerivedHeight = 320;

// The text of a selector's item as the panel shows it.
QString ItemText(const ParameterPanel& panel, std::string_view name, int item) {
  QWidget* control = panel.Control(name);
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->itemText(item);
  if (const auto* group = qobject_cast<const RadioGroup*>(control))
    if (const QRadioButton* b = group->Button(item)) return b->text().remove(QLatin1Char('&'));
  return QString::number(item);
}

QString Typed(QString text) {
  text.replace(QLatin1Char('.'), QLocale().decimalPoint());
  return text;
}

// One number as the protocol's tables write it: counts as integers, the rest with three
// decimals.
QString ResultText(double value, const Quantity* quantity) {
  // A whole value is written as an integer only with a quantity whose unit is empty: 8 of such a
  // quantity prints as 8, while 8 with a unit or without a quantity gets three decimals.
  const bool count = quantity && !*quantity->unit && value == std::floor(value);
  return count ? QString::number(static_cast<long long>(value)) : FormatDecimals(value, 3, false);
}

// The recorded parameters as the panel labels them: each selector with its item, then the
// fields of every panel group the step is about — a group holding a field the step sets or one
// the recorded state holds otherwise than the work as entered (work 5 keeps the fields of every
// kind of signal; only those of the recorded kind matter) — with quantity and unit.
std::vector<ProtocolContent::Row> ParameterRows(const WorkRow& row, const AssignmentStep* task,
                                                const RecordedStep& step,
                                                const ParameterPanel& panel) {
  std::vector<ProtocolContent::Row> rows;
  const std::optional<WorkShape> shape = ShapeOfWork(row.number);
  if (!shape) return rows;
  const std::vector<StepSetting> settings = SettingsOfRecord(step, *shape);
  // The selectors alone give the state as entered, so a difference between the two states below
  // comes from the recorded fields.
  std::vector<StepSetting> selectors;
  for (const StepSetting& s : settings)
    if (FindSelector(row, s.name)) selectors.push_back(s);
  // Over the state a window starts with, which holds work 5's values of every kind.
  LabState start{};
  SetWork5Defaults(start);
  const std::optional<LabState> state = StateOfSettings(row, settings, start);
  const std::optional<LabState> entered = StateOfSettings(row, selectors, start);
  std::set<std::string_view> groups;
  for (const NumericField* field : FieldsOf(row)) {
    const std::string name(field->name);
    const bool set = task && SettingOf(*task, name);
    // TargetOf picks the slot for the given state, so one field may lead to different members
    // under different selectors. No state or no slot gives an empty value; two empty values are
    // equal and do not bring the group in.
    const auto value = [field](const std::optional<LabState>& s) -> std::optional<double> {
      if (!s) return std::nullopt;
      const std::optional<FieldSlot> slot = TargetOf(*field, *s);
      if (!slot) return std::nullopt;
      return slot->real ? double((*s).*(slot->real)) : double((*s).*(slot->integer));
    };
    if (set || value(state) != value(entered)) groups.insert(field->group);
  }
  for (const WorkSelector& selector : row.selectors)
    if (const QString* text = step.Parameter(
            QString::fromLatin1(selector.name.data(), qsizetype(selector.name.size()))))
      rows.push_back(
          {panel.SelectorCaption(selector.name), ItemText(panel, selector.name, text->toInt())});
  // A second pass is needed because a group may be let in by a field that stands after others of
  // the same group; in one pass those earlier fields would be lost.
  for (const NumericField* field : FieldsOf(row)) {
    const QString* text =
        step.Parameter(QString::fromLatin1(field->name.data(), qsizetype(field->name.size())));
    if (!text || !groups.count(field->group)) continue;
    QString label = FieldLabelText(*field), value = Typed(*text);
    // Where the slot has a meaning under the recorded state, its name replaces the field's general
    // label and its unit follows the value.
    if (state)
      if (const std::optional<FieldSlot> slot = TargetOf(*field, *state))
        if (const ParameterMeaning* meaning = MeaningOf(*slot)) {
          label = QCoreApplication::translate("NumericField", meaning->name);
          const QString unit = QCoreApplication::translate("NumericField", meaning->unit);
          if (!unit.isEmpty()) value += QLatin1Char(' ') + unit;
        }
    rows.push_back({label, value});
  }
  return rows;
}

ProtocolContent::Table TableOf(const WorkResults::Table& table) {
  ProtocolContent::Table out;
  // A column without a quantity is headed by its plain name, as in tables read back from a file.
  for (qsizetype c = 0; c < table.columns.size(); ++c)
    out.header << (c < qsizetype(table.quantities.size()) ? HeaderOf(table.quantities[c])
                                                          : table.columns[c]);
  for (const std::vector<double>& values : table.rows) {
    // A row is left out when its key column prints as zero. The comparison is made on the
    // formatted text, so 0.0004 hides the row and 0.001 keeps it; a negative key or one beyond the
    // row hides nothing.
    const int key = table.shownWhenNonzero;
    if (key >= 0 && key < int(values.size()) &&
        FormatDecimals(values[key], 3, false) == FormatDecimals(0, 3, false))
      continue;
    QStringList cells;
    for (size_t c = 0; c < values.size(); ++c)
      cells << ResultText(values[c], c < table.quantities.size() ? &table.quantities[c] : nullptr);
    out.rows.push_back(cells);
  }
  return out;
}

// A line of the built graph named by what sets it apart: "fпп = 8", a selector by its item.
QString SeriesName(const WorkRow& row, const DerivedSeries& line, const ParameterPanel& panel) {
  // A key that is neither a selector nor a known field adds nothing to the name.
  QStringList parts;
  for (const auto& [name, text] : line.key) {
    const std::string key = name.toStdString();
    if (FindSelector(row, key)) {
      parts << ItemText(panel, key, text.toInt());
    } else if (const NumericField* field = FindNumericField(key)) {
      parts << QStringLiteral("%1 = %2").arg(FieldLabelText(*field), Typed(text));
    }
  }
  return parts.join(QStringLiteral(", "));
}

}  // namespace

ProtocolJournal ProtocolJournalOf(const Journal& journal, int work, const ParameterPanel& panel,
                                  const QFont& font) {
  ProtocolJournal out;
  const WorkRow* row = FindWork(work);
  const std::vector<const RecordedStep*> steps = journal.StepsOf(work);
  if (!row || !row->assignment || steps.empty()) return out;
  out.variant = journal.VariantOf(work);
  const Assignment assignment = AssignmentOfVariant(*row, out.variant);
  for (const RecordedStep* step : steps) {
    ProtocolContent::Recorded section;
    // A step number outside the assignment leaves task null: the section then has an empty title,
    // and its parameters are picked by comparing states alone.
    const AssignmentStep* task = step->step >= 0 && size_t(step->step) < assignment.steps.size()
                                     ? &assignment.steps[size_t(step->step)]
                                     : nullptr;
    const QString title = task ? StepTitle(*task) : QString();
    section.caption =
        QCoreApplication::translate("Protocol", "Шаг %1. %2").arg(step->step + 1).arg(title);
    section.parameters = ParameterRows(*row, task, *step, panel);
    // A value without a quantity key keeps its recorded name and is written with three decimals
    // even when whole.
    for (const WorkResults::Number& v : step->values)
      section.values.push_back({*v.quantity.key ? HeaderOf(v.quantity) : v.name,
                                ResultText(v.value, *v.quantity.key ? &v.quantity : nullptr)});
    if (step->targetMatch)
      section.values.push_back(
          {QCoreApplication::translate("Protocol", "Расхождение с целью"),
           QCoreApplication::translate("Protocol", "%1 % (%2)")
               .arg(FormatDecimals(*step->targetMatch, 1, false),
                    step->targetReached
                        ? QCoreApplication::translate("Protocol", "выполнено")
                        : QCoreApplication::translate("Protocol", "не выполнено"))});
    for (const WorkResults::Table& t : step->tables) {
      ProtocolContent::Table table = TableOf(t);
      if (!table.rows.empty()) section.tables.push_back(std::move(table));
    }
    section.picture = step->graph;
    out.recorded.push_back(std::move(section));
  }
  const DerivedGraph& derived = assignment.derived;
  if (derived.caption) {
    const std::vector<DerivedSeries> lines = DerivedPoints(derived, steps);
    if (!lines.empty()) {
      QStringList names;
      for (const DerivedSeries& line : lines) names << SeriesName(*row, line, panel);
      const int height = kDerivedHeight + 14 * int(lines.size());
      QImage picture(kDerivedWidth, height, QImage::Format_RGB32);
      {
        // The inner block destroys the canvas before the picture is copied into its section.
        PainterCanvas canvas(picture, kDerivedWidth, height, font);
        DrawDerivedGraph(canvas, derived, lines, names, QString(), kDerivedWidth, height);
      }
      out.recorded.push_back(
          {QCoreApplication::translate("TaskWindow", derived.caption), {}, {}, {}, picture});
    }
  }
  out.json = JournalJson(work, out.variant, steps, JournalFontOf(font));
  return out;
}
