// The assignment of work 2: N = 2, 4, 8, 16 at both bands for each signal kind, and the error
// figure against the sampling interval drawn from what was recorded.
#include <QCoreApplication>

#include "works/Assignment.h"

namespace {

// cb_Type2: 0 rectangular, 1 triangular, 2 sawtooth pulses, 3 the sine.
Assignment Make() {
  Assignment a;
  // These names match the keys of kErrorFigure and kSampleCount in the sampling model; a key
  // renamed there must be renamed here too.
  const std::vector<std::string> recorded = {"error_percent", "samples"};
  // The macro only marks the text for translation and yields the literal itself, so the assignment
  // stores source texts.
  const char* const vary = QT_TRANSLATE_NOOP("TaskWindow", "Изменять N=2,4,8,16");
  const struct {
    const char* caption;
    const char* fpp;
  } bands[] = {{QT_TRANSLATE_NOOP("TaskWindow", "а) Fпп=8"), "8"},
               {QT_TRANSLATE_NOOP("TaskWindow", "б) Fпп=16"), "16"}};
  const char* const counts[] = {"2", "4", "8", "16"};
  // The band is the outer loop, so N runs through 2, 4, 8, 16 at band 8 before band 16 begins: 2 ×
  // 4 = 8 steps for the rectangular pulses.
  for (const auto& band : bands)
    for (const char* n : counts)
      a.steps.push_back({{vary, band.caption},
                         nullptr,
                         {{"cb_Type2", "0"}, {"txt_fpp", band.fpp}, {"txt_N", n}},
                         kRecordValues | kRecordGraph,
                         recorded,
                         std::nullopt});
  const char* const repeat = QT_TRANSLATE_NOOP(
      "TaskWindow", "Повторить для остальных трех форм сигнала (треуг., пила, синус)");
  // The same eight settings for each remaining kind add 3 × 8 = 24 steps, 32 in all.
  for (const char* kind : {"1", "2", "3"})
    for (const auto& band : bands)
      for (const char* n : counts)
        a.steps.push_back({{repeat},
                           nullptr,
                           {{"cb_Type2", kind}, {"txt_fpp", band.fpp}, {"txt_N", n}},
                           kRecordValues | kRecordGraph,
                           recorded,
                           std::nullopt});
  // The two selector fields listed here take 4 × 2 = 8 combinations over the steps, each with four
  // values of N.
  a.derived = {QT_TRANSLATE_NOOP("TaskWindow", "Построить график погрешности квантования от Тд."),
               "samples",
               "t_ms",
               "error_percent",
               {"cb_Type2", "txt_fpp"},
               QT_TRANSLATE_NOOP("Assignment", "Тд, мс"),
               QT_TRANSLATE_NOOP("Assignment", "δ, %")};
  return a;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const Assignment& SamplingAssignment() {
  static const Assignment assignment = Make();
  return assignment;
}
