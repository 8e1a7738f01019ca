// Reading a journal back: the part that knows nothing of the registry (fuzzed on its own).

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <cmath>
#include <set>

#include "core/ErrorDisplay.h"
#include "practice/JournalFile.h"
#include "state/NumericEntry.h"
#include "works/Variant.h"

namespace {

// Far above anything the program writes, low enough that a hostile file cannot make the reader
// hold more than a few tens of megabytes.
constexpr qsizetype kMaxSteps = 1000;
constexpr qsizetype kMaxNames = 200;      // parameters or values of one step
constexpr qsizetype kMaxTables = 32;      // of one step
constexpr qsizetype kMaxColumns = 64;     // of one table
constexpr qsizetype kMaxRows = 100000;    // of one table
constexpr qsizetype kMaxCells = 2000000;  // of the whole journal
constexpr qsizetype kMaxText = 2000;      // a caption
constexpr qsizetype kMaxName = 100;       // a name, a parameter's text, a font's family
constexpr double kMaxMagnitude = 1e30;    // a recorded number
constexpr int kMaxPlotExtent = 16384;     // px

QString Tr(const char* text) { return QCoreApplication::translate("JournalReader", text); }

// The way out for bad input: the reading stops with a LabError and the caller gets no partly read
// journal. Being noreturn, it lets the code after a failed check use the value without testing it
// again.
[[noreturn]] void Refuse(const QString& reason) { throw LabError(reason); }

// Text from the file as a message quotes it: at most 60 characters, control characters and line
// separators written as escapes, so that the reason stays one line.
QString Quoted(const QString& text) {
  QString out;
  for (const QChar c : text.left(60)) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
      out += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
    else
      out += c;
  }
  return text.size() > 60 ? out + QStringLiteral("…") : out;
}

// JSON has one number type, so 3 and 3.0 both pass while 3.5, the text "3" and a missing key give
// nothing. The range is tested on the double before the cast, so the cast cannot overflow.
std::optional<int> WholeNumber(const QJsonValue& value, int lowest, int highest) {
  if (!value.isDouble()) return std::nullopt;
  const double v = value.toDouble();
  if (v != std::floor(v) || v < lowest || v > highest) return std::nullopt;
  return static_cast<int>(v);
}

// What is being read, for the reasons: "шаг 3: " or empty before the steps.
struct Place {
  QString prefix;
  [[noreturn]] void Fail(const QString& reason) const { Refuse(prefix + reason); }
};

// A missing key fails like a wrong one, because object.value gives an undefined value for it.
int Whole(const Place& at, const QJsonObject& object, const char* key, int lowest, int highest) {
  const std::optional<int> v = WholeNumber(object.value(QLatin1String(key)), lowest, highest);
  if (!v)
    at.Fail(Tr(QT_TRANSLATE_NOOP("JournalReader", "\"%1\" должно быть целым числом от %2 до %3."))
                .arg(QLatin1String(key), QString::number(lowest), QString::number(highest)));
  return *v;
}

// The bound is inclusive and holds for both signs. The name may come from the file, so the message
// passes it through Quoted.
double Number(const Place& at, const QString& name, const QJsonValue& value) {
  // Qt reads numbers beyond the double's range as infinite and refuses NaN spellings.
  if (!value.isDouble() || !std::isfinite(value.toDouble()) ||
      std::fabs(value.toDouble()) > kMaxMagnitude)
    at.Fail(Tr(QT_TRANSLATE_NOOP("JournalReader",
                                 "значение \"%1\" должно быть конечным числом не больше 1e30."))
                .arg(Quoted(name)));
  return value.toDouble();
}

QString Text(const Place& at, const QString& name, const QJsonValue& value, qsizetype longest) {
  if (!value.isString() || value.toString().size() > longest)
    at.Fail(
        Tr(QT_TRANSLATE_NOOP("JournalReader", "\"%1\" должно быть текстом не длиннее %2 знаков."))
            .arg(Quoted(name), QString::number(longest)));
  return value.toString();
}

QJsonObject Object(const Place& at, const QString& name, const QJsonValue& value,
                   qsizetype largest) {
  if (!value.isObject() || value.toObject().size() > largest)
    at.Fail(Tr(QT_TRANSLATE_NOOP("JournalReader",
                                 "\"%1\" должно быть объектом не больше чем из %2 элементов."))
                .arg(Quoted(name), QString::number(largest)));
  return value.toObject();
}

QJsonArray Array(const Place& at, const QString& name, const QJsonValue& value, qsizetype largest) {
  if (!value.isArray() || value.toArray().size() > largest)
    at.Fail(Tr(QT_TRANSLATE_NOOP("JournalReader",
                                 "\"%1\" должно быть списком не длиннее %2 элементов."))
                .arg(Quoted(name), QString::number(largest)));
  return value.toArray();
}

CellLayout PlotArea(const Place& at, const QJsonObject& layout) {
  CellLayout cells;
  cells.plotWidth = Whole(at, layout, "plotWidth", 1, kMaxPlotExtent);
  cells.plotHeight = Whole(at, layout, "plotHeight", 1, kMaxPlotExtent);
  return cells;
}

// The position of the name among the work's fields, then its selectors; -1 for none.
int RankOf(const WorkShape& shape, const QString& name) {
  // The rank also tells the kind: with 5 fields and 2 selectors, 0 to 4 are fields and 5 to 6
  // selectors. ReadParameters subtracts the number of fields to get the selector's index.
  const std::string key = name.toStdString();
  for (size_t i = 0; i < shape.fields.size(); ++i)
    if (shape.fields[i]->name == key) return int(i);
  for (size_t i = 0; i < shape.selectors.size(); ++i)
    if (shape.selectors[i].name == key) return int(shape.fields.size() + i);
  return -1;
}

QString NamesOf(const WorkShape& shape) {
  QStringList names;
  for (const NumericField* f : shape.fields)
    names << QString::fromLatin1(f->name.data(), static_cast<qsizetype>(f->name.size()));
  for (const WorkShape::Selector& s : shape.selectors) names << QString::fromStdString(s.name);
  return names.join(QStringLiteral(", "));
}

// Checks each parameter by its kind and stores its text as written. A name the work does not have
// ends the reading, and the message lists the names it does have.
void ReadParameters(const Place& at, const QJsonObject& parameters, const WorkShape& shape,
                    int work, RecordedStep& step) {
  for (auto it = parameters.begin(); it != parameters.end(); ++it) {
    const QString name = it.key();
    const int rank = RankOf(shape, name);
    if (rank < 0)
      at.Fail(Tr(QT_TRANSLATE_NOOP("JournalReader",
                                   "в работе %1 нет параметра \"%2\"; её параметры: %3."))
                  .arg(QString::number(work), Quoted(name), NamesOf(shape)));
    const QString text = Text(at, name, it.value(), kMaxName);
    // A selector's text is an item number: with 3 items, 0, 1 and 2 pass.
    if (size_t(rank) >= shape.fields.size()) {
      const WorkShape::Selector& selector = shape.selectors[size_t(rank) - shape.fields.size()];
      bool ok = false;
      const int item = text.toInt(&ok);
      if (!ok || item < 0 || item >= selector.items)
        at.Fail(Tr(QT_TRANSLATE_NOOP("JournalReader",
                                     "параметр %1 = \"%2\": номер пункта должен быть от 0 до %3."))
                    .arg(name, Quoted(text), QString::number(selector.items - 1)));
    } else {
      const NumericField& field = *shape.fields[size_t(rank)];
      // The number is worked out only to see that the field's own parser takes the text; then it
      // is dropped and the text is kept. The catch adds the step, name and text to the parser's
      // message, and also takes the LabError thrown here for a result that is not finite.
      try {
        const double value =
            field.parser == FieldParser::Integer ? double(ParseLeadingInt(text)) : ParseReal(text);
        if (!std::isfinite(value))
          throw LabError(Tr(QT_TRANSLATE_NOOP("JournalReader", "это не конечное число")));
      } catch (const LabError& e) {
        at.Fail(Tr(QT_TRANSLATE_NOOP("JournalReader", "параметр %1 = \"%2\" не принимается: %3"))
                    .arg(name, Quoted(text), e.Text()));
      }
    }
    step.parameters.emplace_back(name, text);
  }
  // The order in the file has no meaning, so the parameters are put in the work's own order,
  // fields first. No name here has rank -1, since such a name has already been refused.
  std::stable_sort(step.parameters.begin(), step.parameters.end(),
                   [&shape](const auto& a, const auto& b) {
                     return RankOf(shape, a.first) < RankOf(shape, b.first);
                   });
}

void ReadTables(const Place& at, const QJsonObject& tables, RecordedStep& step, qsizetype& cells) {
  for (auto it = tables.begin(); it != tables.end(); ++it) {
    if (it.key().size() > kMaxName)
      at.Fail(
          Tr(QT_TRANSLATE_NOOP("JournalReader", "имя таблицы длиннее %1 знаков.")).arg(kMaxName));
    const QJsonObject table = Object(at, it.key(), it.value(), 2);
    // No quantities are filled in, so the protocol heads these columns with the names read here.
    WorkResults::Table read;
    read.name = it.key();
    // Columns come first because their number sets the width that the rows are checked against.
    for (const QJsonValue& c :
         Array(at, QStringLiteral("columns"), table.value(QLatin1String("columns")), kMaxColumns))
      read.columns << Text(at, QStringLiteral("columns"), c, kMaxName);
    for (const QJsonValue& r :
         Array(at, QStringLiteral("rows"), table.value(QLatin1String("rows")), kMaxRows)) {
      const QJsonArray row = Array(at, QStringLiteral("rows"), r, read.columns.size());
      if (row.size() != read.columns.size())
        at.Fail(Tr(QT_TRANSLATE_NOOP("JournalReader", "в таблице \"%1\" строка не из %2 чисел."))
                    .arg(Quoted(read.name), QString::number(read.columns.size())));
      // Added before the numbers are converted, so reading stops as soon as the total passes the
      // limit; 64 columns reach it at 31250 rows.
      cells += row.size();
      if (cells > kMaxCells)
        at.Fail(
            Tr(QT_TRANSLATE_NOOP("JournalReader", "в таблицах больше %1 чисел.")).arg(kMaxCells));
      std::vector<double> values;
      for (const QJsonValue& v : row) values.push_back(Number(at, read.name, v));
      read.rows.push_back(std::move(values));
    }
    step.tables.push_back(std::move(read));
  }
}

// Reads one step. The layout passed in is the journal's and holds unless the step has its own;
// cells is the running total shared with the other steps.
RecordedStep ReadStep(const QJsonValue& value, const JournalShape& shape, int work,
                      const CellLayout& layout, qsizetype& cells) {
  const Place top;
  const QJsonObject object = Object(top, QStringLiteral("steps"), value, 16);
  // The number is read first, with no prefix, because later messages need it: 3 in the file gives
  // the prefix "шаг 3: " and is stored as 2.
  const int index = Whole(top, object, "step", 1, shape.steps);
  const Place at{Tr(QT_TRANSLATE_NOOP("JournalReader", "шаг %1: ")).arg(index)};
  RecordedStep step;
  step.step = index - 1;
  step.layout = layout;
  // The caption is checked but not stored; the protocol makes its own from the assignment.
  if (object.contains(QLatin1String("caption")))
    Text(at, QStringLiteral("caption"), object.value(QLatin1String("caption")), kMaxText);
  ReadParameters(at,
                 Object(at, QStringLiteral("parameters"), object.value(QLatin1String("parameters")),
                        kMaxNames),
                 shape.work, work, step);
  if (object.contains(QLatin1String("layout")))
    step.layout = PlotArea(
        at, Object(at, QStringLiteral("layout"), object.value(QLatin1String("layout")), 4));
  // Required where the work has such a step and refused where it does not, so a stray entry is not
  // silently ignored.
  if (shape.hasWorkStep)
    step.workStep = Whole(at, object, "workStep", shape.lowestWorkStep, shape.highestWorkStep);
  else if (object.contains(QLatin1String("workStep")))
    at.Fail(
        Tr(QT_TRANSLATE_NOOP("JournalReader", "у работы %1 нет шага (\"workStep\").")).arg(work));
  // Values, tables and target may be absent; the step then keeps them empty.
  if (object.contains(QLatin1String("values"))) {
    const QJsonObject values =
        Object(at, QStringLiteral("values"), object.value(QLatin1String("values")), kMaxNames);
    for (auto it = values.begin(); it != values.end(); ++it) {
      if (it.key().size() > kMaxName)
        at.Fail(Tr(QT_TRANSLATE_NOOP("JournalReader", "имя значения длиннее %1 знаков."))
                    .arg(kMaxName));
      step.values.push_back({it.key(), Number(at, it.key(), it.value())});
    }
  }
  if (object.contains(QLatin1String("tables")))
    ReadTables(
        at, Object(at, QStringLiteral("tables"), object.value(QLatin1String("tables")), kMaxTables),
        step, cells);
  // With a target, both members are required, and the step is filled in after both have passed. A
  // match of exactly 0 is accepted.
  if (object.contains(QLatin1String("target"))) {
    const QJsonObject target =
        Object(at, QStringLiteral("target"), object.value(QLatin1String("target")), 2);
    const QJsonValue match = target.value(QLatin1String("match"));
    const double percent = Number(at, QStringLiteral("match"), match);
    if (percent < 0)
      at.Fail(Tr(QT_TRANSLATE_NOOP("JournalReader", "\"match\" не может быть меньше 0.")));
    const QJsonValue reached = target.value(QLatin1String("reached"));
    if (!reached.isBool())
      at.Fail(Tr(QT_TRANSLATE_NOOP("JournalReader", "\"reached\" должно быть true или false.")));
    step.targetMatch = percent;
    step.targetReached = reached.toBool();
  }
  return step;
}

}  // namespace

// Checks go from general to specific: size before parsing, then format, version and work, since
// the shape of the work sets the limits for the steps. The shapes callback supplies what is known
// of a work, which keeps the registry out of this code. The result has unique steps in rising
// order; a failed check throws LabError.
SavedJournal ReadJournal(const QByteArray& json, const JournalShapes& shapes) {
  if (json.size() > kMaxJournalBytes)
    Refuse(Tr(QT_TRANSLATE_NOOP("JournalReader", "файл больше %1 МБ, журналы такими не бывают."))
               .arg(kMaxJournalBytes / (1024 * 1024)));
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError)
    Refuse(Tr(QT_TRANSLATE_NOOP("JournalReader", "это не JSON (ошибка в байте %1)."))
               .arg(error.offset + 1));
  const QJsonObject root = document.object();
  if (!document.isObject() ||
      root.value(QLatin1String("format")) != QJsonValue(QStringLiteral("signallab-journal")))
    Refuse(Tr(QT_TRANSLATE_NOOP("JournalReader",
                                "это не журнал работы (нет \"format\": \"signallab-journal\").")));
  const Place top;
  // An empty optional is unequal to the version number, so a missing version is refused too.
  if (WholeNumber(root.value(QLatin1String("version")), kJournalVersion, kJournalVersion) !=
      kJournalVersion)
    Refuse(
        Tr(QT_TRANSLATE_NOOP("JournalReader",
                             "журнал другой версии (\"version\"); эта программа читает версию %1."))
            .arg(kJournalVersion));
  SavedJournal saved;
  const QJsonValue workValue = root.value(QLatin1String("work"));
  const std::optional<int> work = WholeNumber(workValue, 1, 1000);
  // The callback is asked only for a whole number from 1 to 1000, and an empty answer refuses the
  // journal.
  const std::optional<JournalShape> shape = work ? shapes(*work) : std::nullopt;
  if (!shape)
    Refuse(Tr(QT_TRANSLATE_NOOP("JournalReader",
                                "в нём записана работа %1, а такой работы с заданием нет."))
               .arg(workValue.isDouble() ? QString::number(workValue.toDouble(), 'g', 9)
                                         : QStringLiteral("?")));
  saved.work = *work;
  // 0 stands for the numbers of the assignment itself.
  saved.variant = Whole(top, root, "variant", 0, kLastVariant);
  const QJsonObject layout =
      Object(top, QStringLiteral("layout"), root.value(QLatin1String("layout")), 8);
  const CellLayout plot = PlotArea(top, layout);
  saved.font.family =
      Text(top, QStringLiteral("font"), layout.value(QLatin1String("font")), kMaxName);
  saved.font.pixels = Whole(top, layout, "fontPixels", 4, 200);
  // Steps cannot repeat, so a journal holds no more of them than its work has; the smaller of that
  // number and kMaxSteps applies.
  const QJsonArray steps = Array(top, QStringLiteral("steps"), root.value(QLatin1String("steps")),
                                 std::min<qsizetype>(kMaxSteps, shape->steps));
  qsizetype cells = 0;
  std::set<int> seen;
  for (const QJsonValue& value : steps) {
    RecordedStep step = ReadStep(value, *shape, saved.work, plot, cells);
    // insert reports false for a number already there, so a repeat is refused rather than
    // replacing the earlier record.
    if (!seen.insert(step.step).second)
      Refuse(Tr(QT_TRANSLATE_NOOP("JournalReader", "шаг %1 записан дважды.")).arg(step.step + 1));
    saved.steps.push_back(std::move(step));
  }
  // The file may list the steps in another order; their numbers are unique by now, so the sorted
  // order is fully determined.
  std::sort(saved.steps.begin(), saved.steps.end(),
            [](const RecordedStep& a, const RecordedStep& b) { return a.step < b.step; });
  return saved;
}

// Gives the recorded parameters in the order they are to be applied: selectors first, since what a
// field edits can depend on them, then fields, both in recorded order. ReadParameters leaves
// fields first, so fields a, b and selector s come out as s, a, b. Names the work does not have
// are skipped here rather than refused.
std::vector<StepSetting> SettingsOfRecord(const RecordedStep& step, const WorkShape& shape) {
  std::vector<StepSetting> selectors, fields;
  for (const auto& [name, text] : step.parameters) {
    const int rank = RankOf(shape, name);
    if (rank < 0) continue;
    (size_t(rank) >= shape.fields.size() ? selectors : fields)
        .push_back({name.toStdString(), text});
  }
  selectors.insert(selectors.end(), fields.begin(), fields.end());
  return selectors;
}
