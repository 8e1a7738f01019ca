// The assignment of work 1: the Walsh spectra and their synthesis for the three signal kinds.
#include <QCoreApplication>

#include "works/Assignment.h"

namespace {

// cb_Type1: 0 the rectangular pulse, 1 the sine, 2 the sawtooth.
Assignment Make() {
  Assignment a;
  const std::vector<std::string> coefficients = {"walsh"};
  // QT_TRANSLATE_NOOP only marks the literal for extraction and yields it unchanged, so the step
  // holds the source text and the lookup must use the same "TaskWindow" context.
  const char* const pulse =
      QT_TRANSLATE_NOOP("TaskWindow", "Прямоугольный сигнал. Изменить Ти=2,3,4 мс.");
  // One step per width, all sharing the same text; only the txt_ti1 value differs.
  for (const char* width : {"2", "3", "4"})
    a.steps.push_back({{pulse},
                       nullptr,
                       {{"cb_Type1", "0"}, {"txt_ti1", width}},
                       kRecordValues | kRecordGraph,
                       coefficients,
                       std::nullopt});
  // Sets the signal kind alone; txt_ti1 is not among this step's settings.
  a.steps.push_back({{QT_TRANSLATE_NOOP("TaskWindow", "Пилообразный. Менять нечего.")},
                     nullptr,
                     {{"cb_Type1", "2"}},
                     kRecordValues | kRecordGraph,
                     coefficients,
                     std::nullopt});
  const char* const sine = QT_TRANSLATE_NOOP("TaskWindow", "Синусоидальный. Нач. фаза = 0,45,90°.");
  // The same txt_ti1 field that takes the pulse width above takes the phase here, so its meaning
  // depends on cb_Type1.
  for (const char* phase : {"0", "45", "90"})
    a.steps.push_back({{sine},
                       nullptr,
                       {{"cb_Type1", "1"}, {"txt_ti1", phase}},
                       kRecordValues | kRecordGraph,
                       coefficients,
                       std::nullopt});
  return a;
}

}  // namespace

const Assignment& WalshAssignment() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const Assignment assignment = Make();
  return assignment;
}
