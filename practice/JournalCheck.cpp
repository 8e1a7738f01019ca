/*
 * Recomputes a student's journal and lists where it disagrees with the model, reads the teacher's
 * answer key, and builds the model solution of a variant. CheckJournal takes each recorded step
 * through ModelOfSettings, which rebuilds the state and the model in the recorded plot area and
 * font, then compares values, tables, target and parameters, against the key too when one is
 * given. SolutionSteps goes the other way and makes recorded steps out of the assignment's own
 * settings. Both share ModelOfSettings and TargetMatchOf, so a solution and a check are measured
 * alike. Key readers throw LabError at the first refused item, while the check collects its
 * findings as text.
 */
#include "practice/JournalCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

#include "core/ErrorDisplay.h"
#include "export/LabRecord.h"
#include "plot/NullCanvas.h"
#include "practice/AnswerKey.h"
#include "state/NumberFormat.h"
#include "works/CellFrame.h"
#include "works/Registry.h"
#include "works/StepState.h"
#include "works/TargetMatch.h"
#include "works/Variant.h"
#include "works/WorkData.h"

namespace {

// QT_TRANSLATE_NOOP at the call sites just marks the literal for extraction; the lookup happens
// here. The context in both places must stay "JournalCheck", or the text is shown untranslated.
QString Tr(const char* text) { return QCoreApplication::translate("JournalCheck", text); }

// Up to this much the found picture may differ from the target's, in per cent of the target's
// largest value.

constexpr qsizetype kMaxKeyItems = 1000;

bool Agree(double recorded, double recomputed) {
  return std::fabs(recorded - recomputed) <=
         kJournalTolerance * std::max(std::fabs(recorded), std::fabs(recomputed));
}

// Nine significant digits tell any two single precision values apart, so a reported pair does not
// look equal in the message.
QString Shown(double value) { return QString::number(value, 'g', 9); }

// The pointer leads into results, which must outlive it; CheckJournal keeps its results in a local
// for this reason. The first match wins, and null means the name is absent.
const WorkResults::Number* ValueNamed(const WorkResults& results, const QString& name) {
  for (const WorkResults::Number& v : results.values)
    if (v.name == name) return &v;
  return nullptr;
}

const WorkResults::Table* TableNamed(const WorkResults& results, const QString& name) {
  for (const WorkResults::Table& t : results.tables)
    if (t.name == name) return &t;
  return nullptr;
}

// The first row where the tables differ (-1: they agree; the row count where one is longer).
int FirstDifferentRow(const WorkResults::Table& recorded, const WorkResults::Table& recomputed) {
  // Only the common rows are compared cell by cell; the length decides afterwards. With 3 recorded
  // rows that agree with the first 3 of 5 recomputed ones the result is 3, which CheckJournal
  // shows as row 4.
  const size_t rows = std::min(recorded.rows.size(), recomputed.rows.size());
  for (size_t r = 0; r < rows; ++r) {
    // A row of another width differs as a whole, and this check keeps the cell loop below inside
    // both rows.
    if (recorded.rows[r].size() != recomputed.rows[r].size()) return int(r);
    for (size_t c = 0; c < recorded.rows[r].size(); ++c)
      if (!Agree(recorded.rows[r][c], recomputed.rows[r][c])) return int(r);
  }
  return recorded.rows.size() == recomputed.rows.size() ? -1 : int(rows);
}

// The value a parameter stores in the state, by name (fields and selectors alike).
std::optional<double> StoredValue(const LabState& state, const QString& name) {
  for (const LabRecord::Number& p : ParametersOf(state))
    if (p.name == name) return p.value;
  return std::nullopt;
}

// Each parameter the given settings set that the recorded state holds otherwise: "txt_N = 5
// (по варианту 4)".
QStringList OtherParameters(const WorkRow& row, const RecordedStep& step,
                            const std::vector<StepSetting>& settings, const LabState& recorded) {
  QStringList differ;
  // The settings are applied to a state of their own and compared as stored numbers, so "2" and
  // "2.0" are not a difference. Refused settings give an empty list, the same result as full
  // agreement.
  const std::optional<LabState> expected = StateOfSettings(row, settings);
  if (!expected) return differ;
  for (const StepSetting& s : settings) {
    const QString name = QString::fromStdString(s.name);
    const std::optional<double> want = StoredValue(*expected, name);
    const std::optional<double> have = StoredValue(recorded, name);
    // Both sides are narrowed to float before comparing, so digits beyond single precision do not
    // count. A name missing from either state is reported as a difference.
    if (want && have && float(*want) == float(*have)) continue;
    const QString* text = step.Parameter(name);
    // The first value is the recorded text, or a dash where the record lacks the parameter; the
    // one in brackets is the wanted text. The three-argument arg fills all places in one pass, so
    // a "%1" inside a recorded text is left as it is.
    differ << QStringLiteral("%1 = %2 (%3)").arg(name, text ? *text : QStringLiteral("—"), s.text);
  }
  return differ;
}

// Brings the key's text pairs into the form OtherParameters takes, in the order of the pairs.
std::vector<StepSetting> SettingsOfPairs(const std::vector<std::pair<QString, QString>>& pairs) {
  std::vector<StepSetting> settings;
  for (const auto& [name, text] : pairs) settings.push_back({name.toStdString(), text});
  return settings;
}

// Control does not come back from here, so the code after each check below may rely on the check
// having passed.
[[noreturn]] void RefuseKey(const QString& reason) { throw LabError(reason); }

// A missing member is an undefined value, not an array, and is refused as well: a list must be
// present even when it is empty. The limit holds for each list separately.
QJsonArray KeyArray(const QJsonValue& value, const char* name) {
  if (!value.isArray() || value.toArray().size() > kMaxKeyItems)
    RefuseKey(
        Tr(QT_TRANSLATE_NOOP("JournalCheck", "в ключе \"%1\" должно быть списком не длиннее %2."))
            .arg(QLatin1String(name), QString::number(kMaxKeyItems)));
  return value.toArray();
}

QJsonObject KeyObject(const QJsonValue& value, const char* name) {
  if (!value.isObject() || value.toObject().size() > kMaxKeyItems)
    RefuseKey(Tr(QT_TRANSLATE_NOOP("JournalCheck",
                                   "в ключе \"%1\" должно быть объектом не больше %2 элементов."))
                  .arg(QLatin1String(name), QString::number(kMaxKeyItems)));
  return value.toObject();
}

// Non-numbers, fractions such as 2.5 and numbers outside lowest to highest are refused with one
// message that names the range. The range is inclusive at both ends.
int KeyWhole(const QJsonValue& value, const char* name, int lowest, int highest) {
  const double v = value.toDouble(-1);
  if (!value.isDouble() || v != std::floor(v) || v < lowest || v > highest)
    RefuseKey(Tr(QT_TRANSLATE_NOOP("JournalCheck",
                                   "в ключе \"%1\" должно быть целым числом от %2 до %3."))
                  .arg(QLatin1String(name), QString::number(lowest), QString::number(highest)));
  // The range was checked on the double, so this conversion cannot overflow.
  return int(v);
}

}  // namespace

AnswerKeyRead ReadAnswerKey(const QByteArray& json) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError)
    RefuseKey(Tr(QT_TRANSLATE_NOOP("JournalCheck", "ключ не JSON (ошибка в байте %1)."))
                  .arg(error.offset + 1));
  // A root that is an array gives an empty object here, which the format check below then refuses.
  const QJsonObject root = document.object();
  if (root.value(QLatin1String("format")) != QJsonValue(QStringLiteral("signallab-key")) ||
      root.value(QLatin1String("version")) != QJsonValue(1))
    RefuseKey(Tr(QT_TRANSLATE_NOOP(
        "JournalCheck",
        "это не ключ ответов (нет \"format\": \"signallab-key\", \"version\": 1).")));
  AnswerKeyRead key;
  key.work = KeyWhole(root.value(QLatin1String("work")), "work", 1, 1000);
  for (const QJsonValue& v : KeyArray(root.value(QLatin1String("variants")), "variants")) {
    const QJsonObject variant = KeyObject(v, "variants");
    const int number =
        KeyWhole(variant.value(QLatin1String("variant")), "variant", 0, kLastVariant);
    // The entry is made even when the variant has no steps, so CheckJournal finds the variant and
    // reports its steps as absent from the key. A variant listed twice adds to the same map.
    std::map<int, KeyStep>& steps = key.variants[number];
    for (const QJsonValue& s : KeyArray(variant.value(QLatin1String("steps")), "steps")) {
      const QJsonObject object = KeyObject(s, "steps");
      const int index = KeyWhole(object.value(QLatin1String("step")), "step", 1, int(kMaxKeyItems));
      KeyStep step;
      const QJsonObject parameters =
          KeyObject(object.value(QLatin1String("parameters")), "parameters");
      // QJsonObject goes through its names in sorted order, so the pairs do not keep the order of
      // the file's text.
      for (auto it = parameters.begin(); it != parameters.end(); ++it) {
        if (!it.value().isString())
          RefuseKey(
              Tr(QT_TRANSLATE_NOOP("JournalCheck", "в ключе параметр \"%1\" должен быть текстом."))
                  .arg(it.key().left(60)));
        // Parameters stay text because they are later applied as settings, just as typed input is;
        // values below are numbers because they are compared with results.
        step.parameters.emplace_back(it.key(), it.value().toString());
      }
      const QJsonObject values = KeyObject(object.value(QLatin1String("values")), "values");
      for (auto it = values.begin(); it != values.end(); ++it) {
        if (!it.value().isDouble() || !std::isfinite(it.value().toDouble()))
          RefuseKey(
              Tr(QT_TRANSLATE_NOOP("JournalCheck", "в ключе значение \"%1\" должно быть числом."))
                  .arg(it.key().left(60)));
        step.values.emplace_back(it.key(), it.value().toDouble());
      }
      // Unlike the other members this one may be absent: anything but a true boolean reads as
      // false.
      step.target = object.value(QLatin1String("target")).toBool();
      // The file counts steps from 1 and the map from 0, as RecordedStep does: "step": 3 is stored
      // under 2. A repeated step replaces the earlier one.
      steps[index - 1] = std::move(step);
    }
  }
  return key;
}

// Failures to open, excess size and refusals by ReadAnswerKey all leave as one LabError with the
// file's name in front of the reason.
AnswerKeyRead ReadAnswerKeyFile(const QString& fileName) {
  const auto fail = [&fileName](const QString& reason) {
    return LabError(Tr(QT_TRANSLATE_NOOP("JournalCheck", "Не удаётся открыть ключ \"%1\": %2"))
                        .arg(QDir::toNativeSeparators(fileName), reason));
  };
  QFile file(fileName);
  if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
    throw fail(Tr(QT_TRANSLATE_NOOP("JournalCheck", "чтение не удалось.")));
  // One byte above the limit is enough to tell a file that is too large from one that just fits,
  // without loading the rest.
  const QByteArray bytes = file.read(kMaxJournalBytes + 1);
  if (bytes.size() > kMaxJournalBytes)
    throw fail(Tr(QT_TRANSLATE_NOOP("JournalCheck", "файл слишком велик.")));
  try {
    return ReadAnswerKey(bytes);
  } catch (const LabError& e) {
    throw fail(e.Text());
  }
}

// An empty family or a size of zero or less leaves that part of the drawing font as it is; weight
// and other traits come from the drawing font in every case.
QFont FontOfJournal(const QFont& drawingFont, const JournalFont& journal) {
  QFont font = drawingFont;
  if (!journal.family.isEmpty() && journal.family != font.family()) font.setFamily(journal.family);
  if (journal.pixels > 0 && journal.pixels != font.pixelSize()) font.setPixelSize(journal.pixels);
  return font;
}

JournalFont JournalFontOf(const QFont& font) {
  // Qt gives -1 as the pixel size of a font set in points, hence the default size in its place.
  return {font.family(), font.pixelSize() > 0 ? font.pixelSize() : kDefaultFontSize};
}

// The order matters: defaults, then settings, then the work's step, then the layout, and the model
// last, since it is computed from the finished state. A negative workStep leaves the step that the
// settings gave.
std::shared_ptr<WorkData> ModelOfSettings(const WorkRow& row,
                                          const std::vector<StepSetting>& settings,
                                          const CellLayout& plotArea, int workStep,
                                          const QFont& font, QString* error, LabState* out) {
  // The state a window has before any work is entered.
  LabState base{};
  SetWork5Defaults(base);
  std::optional<LabState> state = StateOfSettings(row, settings, base, error);
  if (!state) return nullptr;
  if (workStep >= 0) SetWorkStep(*state, workStep);
  // These must stay the inverse of the subtraction in SolutionSteps and equal to the sums in
  // TargetMatchOf. A plot area of 1346 by 705 gives a window of 1366 by 768.
  const int width = plotArea.plotWidth + 20, height = plotArea.plotHeight + 63;
  // The grid's columns and rows are read from the state, so the layout has to wait until settings
  // and step are applied.
  const CellLayout cells = LayOutCells(width, height, 0, state->gridCols, state->gridRows);
  ApplyCellLayout(*state, cells);
  // Text widths measured in this font go into the computation, so the recorded font has to be used
  // for the numbers to come out the same.
  NullCanvas measure(width, height, font);
  std::shared_ptr<WorkData> model = row.compute(*state, cells, TextWidthOn(measure));
  // The caller gets the state with its layout applied, the one the model was computed from. On
  // refused settings it is left untouched.
  if (out) *out = *state;
  return model;
}

// How far the picture of a recorded state is from the step's target, measured as the pane
// measures it while the student works, in the recorded plot area.
TargetMatch TargetMatchOf(const WorkRow& row, const AssignmentStep& step, const WorkData& found,
                          const CellLayout& plotArea, const QFont& font) {
  // A default match is returned when there is no target, its settings are refused or no model
  // results.
  if (!step.target) return {};
  std::optional<LabState> state = TargetState(row, *step.target);
  if (!state) return {};
  // The target gets the same plot area and font as the found model, which the caller must have
  // computed in them too; otherwise the two sets of results would differ by layout and not by
  // parameters.
  const int width = plotArea.plotWidth + 20, height = plotArea.plotHeight + 63;
  const CellLayout cells = LayOutCells(width, height, 0, state->gridCols, state->gridRows);
  ApplyCellLayout(*state, cells);
  NullCanvas measure(width, height, font);
  const std::unique_ptr<WorkData> target = row.compute(*state, cells, TextWidthOn(measure));
  if (!target) return {};
  return MatchTarget(found.Results(), target->Results(), *step.target);
}

// Problems inside one step do not stop the check of the next ones. An empty problems list is the
// sign of agreement.
JournalVerdict CheckJournal(const SavedJournal& journal, const QFont& drawingFont,
                            const AnswerKeyRead* key) {
  JournalVerdict verdict;
  verdict.work = journal.work;
  verdict.variant = journal.variant;
  verdict.steps = int(journal.steps.size());
  const WorkRow* row = FindWork(journal.work);
  const std::optional<JournalShape> shape = JournalShapeOfWork(journal.work);
  if (!row || !shape) {
    verdict.problems
        << Tr(QT_TRANSLATE_NOOP("JournalCheck", "Работы %1 с заданием нет.")).arg(journal.work);
    return verdict;
  }
  const Assignment assignment = AssignmentOfVariant(*row, journal.variant);
  const QFont font = FontOfJournal(drawingFont, journal.font);
  // Stays null without a key, and also when the key is for another work or variant. That mismatch
  // is reported once, and the steps are still checked against the assignment.
  const std::map<int, KeyStep>* keySteps = nullptr;
  if (key) {
    const auto v = key->variants.find(journal.variant);
    if (key->work != journal.work || v == key->variants.end())
      verdict.problems << Tr(QT_TRANSLATE_NOOP("JournalCheck",
                                               "В ключе нет работы %1, варианта %2."))
                              .arg(journal.work)
                              .arg(journal.variant);
    else
      keySteps = &v->second;
  }

  for (const RecordedStep& step : journal.steps) {
    QStringList found;
    // The index comes from the journal and must be checked before it is used on the assignment's
    // steps.
    if (step.step < 0 || size_t(step.step) >= assignment.steps.size()) {
      verdict.problems << Tr(QT_TRANSLATE_NOOP("JournalCheck",
                                               "Шаг %1: такого шага в задании нет."))
                              .arg(step.step + 1);
      continue;
    }
    const AssignmentStep& task = assignment.steps[size_t(step.step)];
    QString error;
    LabState state;
    // state is filled together with the model and serves the parameter and key comparisons further
    // down.
    const std::shared_ptr<WorkData> model =
        ModelOfSettings(*row, SettingsOfRecord(step, shape->work), step.layout, step.workStep, font,
                        &error, &state);
    if (!model) {
      verdict.problems << Tr(QT_TRANSLATE_NOOP("JournalCheck",
                                               "Шаг %1: параметры не принимаются: %2"))
                              .arg(step.step + 1)
                              .arg(error);
      continue;
    }
    const WorkResults results = model->Results();
    // This loop starts from the record and so finds changed or surplus values; omitted ones are
    // found by the loop over task.quantities.
    for (const WorkResults::Number& v : step.values) {
      const WorkResults::Number* again = ValueNamed(results, v.name);
      if (!again)
        found << Tr(QT_TRANSLATE_NOOP("JournalCheck", "значения %1 работа не вычисляет"))
                     .arg(v.name.left(60));
      else if (!Agree(v.value, again->value))
        found << Tr(QT_TRANSLATE_NOOP("JournalCheck", "%1 записано %2, пересчитано %3"))
                     .arg(v.name, Shown(v.value), Shown(again->value));
    }
    for (const WorkResults::Table& t : step.tables) {
      const WorkResults::Table* again = TableNamed(results, t.name);
      // The 0 for a missing table is a filler: the branch for a missing table is taken before
      // differs is looked at.
      const int differs = again ? FirstDifferentRow(t, *again) : 0;
      if (!again)
        found << Tr(QT_TRANSLATE_NOOP("JournalCheck", "таблицы %1 работа не вычисляет"))
                     .arg(t.name.left(60));
      else if (differs >= 0)
        found << Tr(QT_TRANSLATE_NOOP("JournalCheck",
                                      "таблица %1 расходится с пересчитанной в строке %2"))
                     .arg(t.name)
                     .arg(differs + 1);
    }
    // A quantity is demanded only if the model yields it as a value or a table, so a name the work
    // does not compute is no fault of the student.
    if (task.record & kRecordValues)
      for (const std::string& q : task.quantities) {
        const QString name = QString::fromStdString(q);
        if ((ValueNamed(results, name) && !step.Value(name)) ||
            (TableNamed(results, name) && !step.Table(name)))
          found << Tr(QT_TRANSLATE_NOOP("JournalCheck", "%1 не записано")).arg(name);
      }
    // In a step with a target the student looks for the parameters, so they are not compared with
    // given ones. Only a claim of success is measured again; a target recorded as not reached
    // needs no proof.
    if (task.target) {
      if (step.targetReached) {
        const TargetMatch match = TargetMatchOf(*row, task, *model, step.layout, font);
        if (!match.reached)
          found << Tr(QT_TRANSLATE_NOOP("JournalCheck",
                                        "цель отмечена достигнутой, а расхождение с ней %1 %"))
                       .arg(FormatDecimals(match.percent, 1, false));
      }
    } else {
      if (step.targetMatch)
        found << Tr(QT_TRANSLATE_NOOP("JournalCheck", "у шага нет цели, а в журнале она есть"));
      const QStringList other = OtherParameters(*row, step, task.settings, state);
      if (!other.isEmpty())
        found << Tr(QT_TRANSLATE_NOOP("JournalCheck", "параметры не своего варианта: %1"))
                     .arg(other.join(QStringLiteral(", ")));
    }
    if (keySteps) {
      const auto k = keySteps->find(step.step);
      // Key steps are looked up by the same index from 0 that the journal uses.
      if (k == keySteps->end()) {
        found << Tr(QT_TRANSLATE_NOOP("JournalCheck", "шага нет в ключе"));
      } else {
        if (!task.target) {
          const QStringList other =
              OtherParameters(*row, step, SettingsOfPairs(k->second.parameters), state);
          if (!other.isEmpty())
            found << Tr(QT_TRANSLATE_NOOP("JournalCheck", "параметры не те, что в ключе: %1"))
                         .arg(other.join(QStringLiteral(", ")));
        }
        // The key's values are those of its own plot area: the recorded state computed there.
        const LabData asKey = k->second.values.empty() ? LabData{} : ComputeAsKey(state, font);
        // Without a model the results are empty, no name is found in them and no key value is
        // compared.
        const WorkResults keyResults = asKey.model ? asKey.model->Results() : WorkResults{};
        for (const auto& [name, value] : k->second.values) {
          const WorkResults::Number* again = ValueNamed(keyResults, name);
          // Target steps are left out, since other parameters than the key's may be a valid answer
          // there.
          if (!task.target && again && !Agree(value, again->value))
            found << Tr(QT_TRANSLATE_NOOP("JournalCheck", "%1 по ключу %2, пересчитано %3"))
                         .arg(name, Shown(value), Shown(again->value));
        }
      }
    }
    // All findings of a step go into one line, parted by semicolons, so a step adds at most one
    // entry here.
    if (!found.isEmpty())
      verdict.problems << Tr(QT_TRANSLATE_NOOP("JournalCheck", "Шаг %1: %2"))
                              .arg(step.step + 1)
                              .arg(found.join(QStringLiteral("; ")));
  }
  return verdict;
}

// The problems are not looked at here: the caller must have made sure that the list is empty.
QString JournalAgreesText(const JournalVerdict& verdict) {
  return Tr(QT_TRANSLATE_NOOP("JournalCheck", "Журнал верен: работа %1, вариант %2, шагов %3."))
      .arg(verdict.work)
      .arg(verdict.variant)
      .arg(verdict.steps);
}

// All or nothing: the first refused step drops the steps already made, so an incomplete solution
// is not returned.
std::vector<RecordedStep> SolutionSteps(const WorkRow& row, int variant, QSize size,
                                        const QFont& font, QString* error) {
  std::vector<RecordedStep> steps;
  const Assignment assignment = AssignmentOfVariant(row, variant);
  CellLayout plotArea;
  // ModelOfSettings adds the same 20 and 63 back, so a size of 1366 by 768 is laid out as exactly
  // that.
  plotArea.plotWidth = size.width() - 20;
  plotArea.plotHeight = size.height() - 63;
  for (size_t i = 0; i < assignment.steps.size(); ++i) {
    const AssignmentStep& task = assignment.steps[i];
    QString problem;
    LabState state;
    // A target step is solved with the target's hidden settings. Its work step is passed on only
    // when above 0; -1 tells ModelOfSettings to leave the step alone.
    const std::shared_ptr<WorkData> model = ModelOfSettings(
        row, task.target ? task.target->settings : task.settings, plotArea,
        task.target && task.target->step > 0 ? task.target->step : -1, font, &problem, &state);
    if (!model) {
      if (error)
        *error = Tr(QT_TRANSLATE_NOOP("JournalCheck", "Шаг %1: параметры не принимаются: %2"))
                     .arg(int(i) + 1)
                     .arg(problem);
      return {};
    }
    RecordedStep entry = MakeRecordedStep(int(i), task, *model, state, QImage());
    if (task.target) {
      // The match is measured, not assumed to be perfect, so the entry holds the figures that
      // CheckJournal would get for it.
      const TargetMatch match = TargetMatchOf(row, task, *model, plotArea, font);
      entry.targetMatch = match.percent;
      entry.targetReached = match.reached;
    }
    steps.push_back(std::move(entry));
  }
  return steps;
}
