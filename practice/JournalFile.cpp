// Writing a journal, and reading one against the registry's works and the file system.

#include "practice/JournalFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/ErrorDisplay.h"
#include "export/LabRecord.h"
#include "works/Registry.h"
#include "works/Variant.h"

namespace {

// The number as the program's other JSON writes it (9 significant digits, single precision read
// back exactly): Qt writes the shortest text of the double, which is that one.
QJsonValue Written(double value) { return FormatNumber(value).toDouble(); }

// Serves both the journal's common layout and a step's own one; the font is added by the caller to
// the common one alone.
QJsonObject PlotAreaJson(const CellLayout& layout) {
  QJsonObject object;
  object.insert(QStringLiteral("plotWidth"), layout.plotWidth);
  object.insert(QStringLiteral("plotHeight"), layout.plotHeight);
  return object;
}

// Only the size of the plot area counts, as nothing else of the layout is written to the file.
bool SamePlotArea(const CellLayout& a, const CellLayout& b) {
  return a.plotWidth == b.plotWidth && a.plotHeight == b.plotHeight;
}

}  // namespace

// The pointers are borrowed and must not be null. A work that the registry does not know is still
// written, but without captions and work steps.
QByteArray JournalJson(int work, int variant, const std::vector<const RecordedStep*>& steps,
                       const JournalFont& font) {
  const WorkRow* row = FindWork(work);
  const Assignment assignment = row ? AssignmentOfVariant(*row, variant) : Assignment{};
  const bool hasWorkStep = row && row->step.control != WorkStep::Control::None;
  // The first step's plot area becomes the common one. With steps at 1346x705, 1346x705 and
  // 1000x600, just the third carries its own "layout".
  const CellLayout plot = steps.empty() ? CellLayout{} : steps.front()->layout;

  QJsonObject root;
  root.insert(QStringLiteral("format"), QStringLiteral("signallab-journal"));
  root.insert(QStringLiteral("version"), kJournalVersion);
  root.insert(QStringLiteral("work"), work);
  root.insert(QStringLiteral("variant"), variant);
  QJsonObject layout = PlotAreaJson(plot);
  layout.insert(QStringLiteral("font"), font.family);
  layout.insert(QStringLiteral("fontPixels"), font.pixels);
  root.insert(QStringLiteral("layout"), layout);

  QJsonArray list;
  for (const RecordedStep* step : steps) {
    QJsonObject entry;
    entry.insert(QStringLiteral("step"), step->step + 1);
    // The caption is left out when the index lies outside the assignment, while the step itself is
    // still written.
    if (step->step >= 0 && size_t(step->step) < assignment.steps.size())
      entry.insert(QStringLiteral("caption"), StepTitle(assignment.steps[size_t(step->step)]));
    QJsonObject parameters;
    // A JSON object keeps its names sorted, so the recorded order of the parameters is not in the
    // file and has to be restored on reading.
    for (const auto& [name, text] : step->parameters) parameters.insert(name, text);
    entry.insert(QStringLiteral("parameters"), parameters);
    if (!SamePlotArea(step->layout, plot))
      entry.insert(QStringLiteral("layout"), PlotAreaJson(step->layout));
    if (hasWorkStep) entry.insert(QStringLiteral("workStep"), step->workStep);
    QJsonObject values;
    for (const WorkResults::Number& v : step->values) values.insert(v.name, Written(v.value));
    // Written even when empty, like the parameters; tables and target are left out when there are
    // none.
    entry.insert(QStringLiteral("values"), values);
    if (!step->tables.empty()) {
      QJsonObject tables;
      for (const WorkResults::Table& t : step->tables) {
        QJsonArray rows;
        for (const std::vector<double>& r : t.rows) {
          QJsonArray cells;
          for (double v : r) cells.append(Written(v));
          rows.append(cells);
        }
        QJsonObject table;
        table.insert(QStringLiteral("columns"), QJsonArray::fromStringList(t.columns));
        table.insert(QStringLiteral("rows"), rows);
        tables.insert(t.name, table);
      }
      entry.insert(QStringLiteral("tables"), tables);
    }
    // Presence of the match decides, not whether the target was reached: a failed attempt is
    // stored with "reached": false.
    if (step->targetMatch) {
      QJsonObject target;
      target.insert(QStringLiteral("match"), Written(*step->targetMatch));
      target.insert(QStringLiteral("reached"), step->targetReached);
      entry.insert(QStringLiteral("target"), target);
    }
    list.append(entry);
  }
  root.insert(QStringLiteral("steps"), list);
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Nothing is returned for a work that is unknown or has no assignment. CheckJournal relies on this
// to turn such journals away before it asks for the variant's steps.
std::optional<JournalShape> JournalShapeOfWork(int work) {
  const std::optional<WorkShape> fields = ShapeOfWork(work);
  const WorkRow* row = FindWork(work);
  if (!fields || !row || !row->assignment) return std::nullopt;
  JournalShape shape;
  shape.work = *fields;
  shape.steps = int(row->assignment().steps.size());
  shape.hasWorkStep = row->step.control != WorkStep::Control::None;
  shape.lowestWorkStep = row->step.lowest;
  shape.highestWorkStep = row->step.highest;
  return shape;
}

// The checks run from the most specific to the most general, so a missing file and a folder get
// their own reasons before a plain failure to read.
SavedJournal ReadJournalFile(const QString& fileName) {
  const QString shown = QDir::toNativeSeparators(fileName);
  const auto fail = [&shown](const QString& reason) {
    return LabError(
        QCoreApplication::translate("JournalReader", "Не удаётся открыть журнал \"%1\": %2")
            .arg(shown, reason));
  };
  const QFileInfo info(fileName);
  if (!info.exists()) throw fail(QCoreApplication::translate("JournalReader", "такого файла нет."));
  if (info.isDir()) throw fail(QCoreApplication::translate("JournalReader", "это папка."));
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw fail(QCoreApplication::translate("JournalReader", "чтение не удалось."));
  // One byte more than allowed: the reader refuses a file that large.
  const QByteArray bytes = file.read(kMaxJournalBytes + 1);
  try {
    // The registry enters the reader through this function alone; ReadJournal itself takes any
    // source of shapes.
    return ReadJournal(bytes, JournalShapeOfWork);
  } catch (const LabError& e) {
    // The reader's reason lacks the file's name, which is added here.
    throw fail(e.Text());
  }
}
