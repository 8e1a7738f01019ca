#pragma once
// The journal of a work as a file: written as JSON beside the protocol, read back by "Открыть
// журнал…" and by the teacher's check.
//
//   {"format": "signallab-journal", "version": 1, "work": 4, "variant": 7,
//    "layout": {"plotWidth": 1346, "plotHeight": 705, "font": "DejaVu Sans", "fontPixels": 11},
//    "steps": [{"step": 1, "caption": "…", "parameters": {"txt_A1": "2", "frType": "0"},
//               "workStep": 3, "values": {"m": 0.2}, "tables": {"lines": {"columns": […],
//               "rows": [[…]]}}, "target": {"match": 0.4, "reached": true}}]}
//
// "layout" holds the plot area and the font the values were computed in (the pixel columns of
// works 3 to 5 follow them); a step recorded in another plot area carries its own "layout".
// "workStep" is there for a work with a step control, "tables" where recorded, "target" for an
// inverse step. Numbers have 9 significant digits (single precision read back exactly), texts
// are UTF-8. Pictures are not stored: they are drawn again from the parameters.
//
// Reading checks everything before anything is handed back, against what the works accept
// (JournalShapes), so that this part knows nothing of the registry and can be fuzzed alone.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "export/RecordReader.h"
#include "practice/Journal.h"

inline constexpr int kJournalVersion = 1;
// Larger files are refused unread; a journal of every step of a work stays far below.
inline constexpr qint64 kMaxJournalBytes = 16 * 1024 * 1024;

// The font the values were computed in.
struct JournalFont {
  QString family;
  int pixels = 0;
};

// A journal read back.
struct SavedJournal {
  int work = 0;
  int variant = 0;
  JournalFont font;
  // In the order of their steps, each step once; parameters in the order MakeRecordedStep gives
  // (fields, then selectors), layout with the plot area only, no pictures.
  std::vector<RecordedStep> steps;
};

// What a work accepts in a journal.
struct JournalShape {
  WorkShape work;  // its fields and selectors
  int steps = 0;   // the number of its assignment's steps
  bool hasWorkStep = false;
  int lowestWorkStep = 0, highestWorkStep = 0;
};
using JournalShapes = std::function<std::optional<JournalShape>(int work)>;

// The journal of the work's recorded steps as JSON; captions in the interface's language.
QByteArray JournalJson(int work, int variant, const std::vector<const RecordedStep*>& steps,
                       const JournalFont& font);

// Reads a journal; throws LabError with a one-line reason (without the file's name) when the
// bytes are refused.
SavedJournal ReadJournal(const QByteArray& json, const JournalShapes& shapes);

// The works of the registry as the journal reader sees them.
std::optional<JournalShape> JournalShapeOfWork(int work);

// Reads the journal in the named file against the registry's works. Throws LabError "Не
// удаётся открыть журнал …" naming the file and the reason.
SavedJournal ReadJournalFile(const QString& fileName);

// The recorded parameters as settings to apply: the selectors first, since a selector decides
// what some fields edit.
std::vector<StepSetting> SettingsOfRecord(const RecordedStep& step, const WorkShape& shape);
