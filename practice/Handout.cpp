/*
 * Puts together a teacher's papers in memory: the assignment of one variant is laid out on pages
 * and rendered to PDF, and TeacherFiles joins such PDFs for a range with the answer key in both
 * its forms. Nothing is written to disk here; the caller receives paths with their bytes. Target
 * pictures are drawn in the window size the key is computed in, so that paper and key describe the
 * same plot. A target that gives no state stops the work with a LabError, and the caller then gets
 * no files at all.
 */
#include "practice/Handout.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/ErrorDisplay.h"
#include "export/ProtocolPages.h"
#include "plot/PainterCanvas.h"
#include "practice/AnswerKey.h"
#include "practice/SettingsText.h"
#include "state/LabState.h"
#include "works/LabDisplay.h"
#include "works/Registry.h"
#include "works/StepState.h"
#include "works/TargetMatch.h"
#include "works/Variant.h"

namespace {

using namespace paged;

// Translation tools cannot see through this helper, which is why its callers wrap their literals
// in QT_TRANSLATE_NOOP with the same context.
QString Tr(const char* text) { return QCoreApplication::translate("Handout", text); }

QString SafeFileName(QString name) {
  // Neither a folder separator nor what some file systems refuse.
  static const QRegularExpression refused(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
  name.remove(refused);
  // Removing a character can leave two spaces side by side: "A / B" turns into "A  B", and this
  // makes it "A B". It also trims the ends.
  return name.simplified();
}

// Two is the least width, not a limit: 7 gives 07 and 123 stays 123. The zero keeps files in
// numeric order when sorted by name.
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The names are compared as UTF-8, which is what toStdString yields, and must match exactly, case
// included.
bool Listed(const std::vector<std::string>& names, const QString& name) {
  return std::find(names.begin(), names.end(), name.toStdString()) != names.end();
}

// What recording the step keeps, by the names the screen gives its quantities.
QString WhatToRecord(const WorkRow& row, const AssignmentStep& step, const QFont& font) {
  // A failure is not reported from here: without a state the quantities are left out and only the
  // graphs can still be named. For a step with a target, LayOutHandout builds the state again and
  // throws with the reason.
  std::optional<LabState> state = step.target
                                      ? TargetState(row, *step.target)
                                      : StateOfSettings(row, step.settings, TargetBaseState());
  QStringList parts;
  if (state && (step.record & kRecordValues)) {
    // The headings come from the model's results, so the lab has to be laid out and computed even
    // though no number of it is printed.
    ApplyClientLayout(*state, 1920, 1080);
    QImage measure(1, 1, QImage::Format_RGB32);
    PainterCanvas canvas(measure, 1920, 1080, font);
    const LabData data = ComputeLab(*state, CellLayoutOf(*state), TextWidthOn(canvas));
    if (data.model) {
      const WorkResults results = data.model->Results();
      // A number whose quantity has an empty key has no heading to show and goes by its result
      // name.
      for (const WorkResults::Number& n : results.values)
        if (Listed(step.quantities, n.name))
          parts << (*n.quantity.key ? HeaderOf(n.quantity) : n.name);
      for (const WorkResults::Table& t : results.tables)
        if (Listed(step.quantities, t.name)) {
          // A table is named with the headings of its columns in brackets, so the student knows
          // what to write down.
          QStringList columns;
          for (const Quantity& q : t.quantities) columns << HeaderOf(q);
          parts << Tr(QT_TRANSLATE_NOOP("Handout", "таблицу (%1)"))
                       .arg(columns.join(QStringLiteral("; ")));
        }
    }
  }
  if (step.record & kRecordGraph) parts << Tr(QT_TRANSLATE_NOOP("Handout", "графики"));
  // An empty answer tells the caller to print no such line.
  if (parts.isEmpty()) return {};
  return Tr(QT_TRANSLATE_NOOP("Handout", "Записать: %1.")).arg(parts.join(QStringLiteral("; ")));
}

// Text and pictures come out in the order of the calls, so moving a block here moves it on the
// paper.
void LayOutHandout(Pages& pages, const WorkRow& row, int variant, const ParameterPanel& panel,
                   const QFont& drawingFont) {
  pages.Paragraph(WorkTitle(row), PointFont(14, true));
  pages.Skip(4);
  pages.Paragraph(Tr(QT_TRANSLATE_NOOP("Handout", "Вариант № %1")).arg(variant),
                  PointFont(13, true));
  pages.Skip(6);
  const double formX = 120;
  pages.FormLine(QCoreApplication::translate("Protocol", "ФИО:"), QString(), formX);
  pages.FormLine(QCoreApplication::translate("Protocol", "Группа:"), QString(), formX);

  const Assignment assignment = AssignmentOfVariant(row, variant);
  // The work's state before any step's settings, or a default one if it cannot be built; every
  // description of settings below is made against it.
  const LabState entered = StateOfSettings(row, {}, TargetBaseState()).value_or(LabState{});
  const auto describe = [&](const std::vector<StepSetting>& settings) {
    return DescribeSettings(panel, &row, settings, entered);
  };
  pages.Heading(QCoreApplication::translate("Protocol", "Задание"));
  for (size_t i = 0; i < assignment.steps.size(); ++i) {
    const AssignmentStep& step = assignment.steps[i];
    pages.Skip(4);
    QString title = StepTitleOfVariant(step, variant, describe);
    // Variant 0 is the task's own words; its numbers follow them as the pane lists them.
    if (variant == 0 && !step.settings.empty())
      title += QLatin1Char('\n') + describe(step.settings);
    // The number is filled in before the title, so a %1 inside the title is not mistaken for a
    // place to fill.
    pages.Paragraph(QStringLiteral("%1. %2").arg(i + 1).arg(title), PointFont(10));
    const QString record = WhatToRecord(row, step, drawingFont);
    if (!record.isEmpty()) pages.Paragraph(record, PointFont(9), 14);
    // A step with a target also shows the picture to be reached. The state is rebuilt with an
    // error text this time, since a handout lacking its picture could not be solved.
    if (step.target) {
      QString error;
      const std::optional<LabState> target = TargetState(row, *step.target, &error);
      if (!target)
        throw LabError(Tr(QT_TRANSLATE_NOOP("Handout", "Вариант %1, шаг %2: %3"))
                           .arg(variant)
                           .arg(i + 1)
                           .arg(error));
      pages.Paragraph(Tr(QT_TRANSLATE_NOOP("Handout", "Цель: получить такую картину.")),
                      PointFont(9, true), 14);
      pages.Skip(3);
      // As the key's window shows it: the spectrum's axis follows the plot area, and a
      // narrow one can leave a target's lines beyond it.
      PutGraphsOfState(pages, *target, drawingFont, KeyWindow());
    }
  }
  // A null caption means that the assignment asks for no derived graph.
  if (assignment.derived.caption) {
    pages.Skip(6);
    pages.Paragraph(QCoreApplication::translate("TaskWindow", assignment.derived.caption),
                    PointFont(10));
  }
}

}  // namespace

// Only the stem passes through SafeFileName; the extension is added afterwards.
QString HandoutFileName(const WorkRow& row, int variant) {
  return SafeFileName(
             Tr(QT_TRANSLATE_NOOP("Handout", "Работа %1 %2 вариант %3"))
                 .arg(QString::number(row.number), WorkShortTitle(row), TwoDigits(variant))) +
         QStringLiteral(".pdf");
}

QString AnswerKeyFileName(const WorkRow& row, int firstVariant, int lastVariant,
                          const QString& extension) {
  // A range of one variant is written once: 7 to 7 gives 07, while 1 to 30 gives 01-30.
  const QString range = firstVariant == lastVariant
                            ? TwoDigits(firstVariant)
                            : TwoDigits(firstVariant) + QLatin1Char('-') + TwoDigits(lastVariant);
  return SafeFileName(Tr(QT_TRANSLATE_NOOP("Handout", "Работа %1 %2 ключ %3"))
                          .arg(QString::number(row.number), WorkShortTitle(row), range)) +
         QLatin1Char('.') + extension;
}

QByteArray RenderHandoutPdf(const WorkRow& row, int variant, const ParameterPanel& panel,
                            const QFont& drawingFont) {
  const QString title = WorkTitle(row) + QStringLiteral(" — ") +
                        Tr(QT_TRANSLATE_NOOP("Handout", "Вариант № %1")).arg(variant);
  // The views note their frames' scales in the state while they draw.
  const LabState saved = labState;
  QByteArray pdf = RenderPagesPdf(
      [&](Pages& pages) { LayOutHandout(pages, row, variant, panel, drawingFont); }, title);
  labState = saved;
  return pdf;
}

std::vector<FileToWrite> TeacherFiles(const QString& folder, const WorkRow& row, int firstVariant,
                                      int lastVariant, const ParameterPanel& panel,
                                      const QFont& drawingFont) {
  // Serves only to join names to the folder; whether the folder exists is not checked here.
  const QDir dir(folder);
  std::vector<FileToWrite> files;
  // Both ends are included, and every rendered PDF stays in memory until the caller has the list.
  for (int v = firstVariant; v <= lastVariant; ++v)
    files.push_back(
        {dir.filePath(HandoutFileName(row, v)), RenderHandoutPdf(row, v, panel, drawingFont)});
  // Computed once and written out twice, so the two key files hold the same values.
  const AnswerKey key = MakeAnswerKey(row, firstVariant, lastVariant, drawingFont);
  files.push_back(
      {dir.filePath(AnswerKeyFileName(row, firstVariant, lastVariant, QStringLiteral("csv"))),
       AnswerKeyCsv(key)});
  files.push_back(
      {dir.filePath(AnswerKeyFileName(row, firstVariant, lastVariant, QStringLiteral("json"))),
       AnswerKeyJson(key)});
  return files;
}
