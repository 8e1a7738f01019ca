#pragma once
// The teacher's side of a journal: the check of a handed-in journal, and the model solution of a
// variant.
//
// The check recomputes every recorded value from its recorded state — the work entered, the
// recorded parameters committed as the panel commits them, the recorded step, the model in the
// recorded plot area and font — and names each step that disagrees: a value edited by hand, a
// target claimed but not reached, parameters other than those the variant (or the answer key)
// gives.

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "practice/JournalFile.h"
#include "state/LabState.h"
#include "works/TargetMatch.h"

class WorkData;
struct WorkRow;

// Values agree within this share of the larger one: they are single precision.
inline constexpr double kJournalTolerance = 1e-5;

// The answer key's steps of one variant, as written for the teacher ("signallab-key").
struct KeyStep {
  std::vector<std::pair<QString, QString>> parameters;
  std::vector<std::pair<QString, double>> values;
  bool target = false;
};
struct AnswerKeyRead {
  int work = 0;
  std::map<int, std::map<int, KeyStep>> variants;  // variant → step index (from 0) → step
};

// Reads a key; throws LabError with a one-line reason when the bytes are refused.
AnswerKeyRead ReadAnswerKey(const QByteArray& json);
// Reads the key in the named file; the reason names the file.
AnswerKeyRead ReadAnswerKeyFile(const QString& fileName);

struct JournalVerdict {
  int work = 0, variant = 0, steps = 0;
  QStringList problems;  // one line per disagreement, "Шаг 3: …"
};

// Checks every recorded step. font: the program's drawing font, whose family and size are set
// to the journal's.
JournalVerdict CheckJournal(const SavedJournal& journal, const QFont& font,
                            const AnswerKeyRead* key = nullptr);

// The summary line of a journal that agrees: "Журнал верен: работа 4, вариант 7, шагов 9."
QString JournalAgreesText(const JournalVerdict& verdict);

// The model the settings give in the plot area (with the work's step) and the font; nothing and
// the reason in error when a setting is refused.
std::shared_ptr<WorkData> ModelOfSettings(const WorkRow& row,
                                          const std::vector<StepSetting>& settings,
                                          const CellLayout& plotArea, int workStep,
                                          const QFont& font, QString* error = nullptr,
                                          LabState* state = nullptr);

// How far the picture of the found state is from the step's target, as the pane measures it,
// in the plot area given; not reached for a step without a target.
TargetMatch TargetMatchOf(const WorkRow& row, const AssignmentStep& step, const WorkData& found,
                          const CellLayout& plotArea, const QFont& font);

// Every step of the variant done as the key says (a target step with its target's settings,
// recorded with the match it gives): the state the settings give over the work as entered,
// laid out for a window of the size with the panel hidden, the values from the model. Empty and
// the reason in error when a step's settings are refused.
std::vector<RecordedStep> SolutionSteps(const WorkRow& row, int variant, QSize size,
                                        const QFont& font, QString* error = nullptr);

// The font of the journal: the drawing font with the journal's family and size.
QFont FontOfJournal(const QFont& drawingFont, const JournalFont& journal);
// What the journal records of a font.
JournalFont JournalFontOf(const QFont& font);
