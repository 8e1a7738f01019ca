#pragma once
// The teacher's answer key of a work for a range of variants: per variant and step the
// parameters that carry the step out (for an inverse step those that reach its target) and the
// values the step records, computed headless from the state those parameters give. Written as
// JSON ("format": "signallab-key") and as CSV, one row per variant, step and value.

#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

#include "works/Assignment.h"
#include "works/LabDisplay.h"

struct WorkRow;

struct AnswerKey {
  struct Step {
    int step = 0;  // from 1
    QString caption;
    std::vector<StepSetting> parameters;
    std::vector<std::pair<QString, double>> values;  // the step's quantities, in its order
    bool target = false;
  };
  struct Variant {
    int variant = 0;
    std::vector<Step> steps;
  };
  int work = 0;
  std::vector<Variant> variants;
};

// The values are those of the model computed for the work's window of 1920×1080 pixels with the
// panel hidden, measured in drawingFont. Throws LabError naming the variant and step where a
// parameter set gives no state.
AnswerKey MakeAnswerKey(const WorkRow& row, int firstVariant, int lastVariant,
                        const QFont& drawingFont);

QByteArray AnswerKeyJson(const AnswerKey& key);

// The model of a state as the key computes it: the work's window of 1920×1080 pixels with the
// panel hidden, texts measured in drawingFont. The check of a journal computes the recorded
// state so to compare it with the key's values, which follow the plot area.
LabData ComputeAsKey(LabState state, const QFont& drawingFont);

// The size of the window the key computes in (1920×1080): the handouts draw their targets as
// that window shows them.
QSize KeyWindow();
// UTF-8 with a byte order mark, ";" between the columns variant;step;caption;parameters;
// quantity;value; the parameters as "name=text" joined by spaces.
QByteArray AnswerKeyCsv(const AnswerKey& key);
