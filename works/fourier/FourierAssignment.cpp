// The assignment of work 5. Its periodic signals are drawn over one period, so a pulse length
// given in time is a share of the period: "F=1 кГц; Ти=0.1" is a pulse of a tenth of the period,
// the rectangular pulses' Q = 10 (txt_Q42) and the width 0.1 of the sawtooth and triangular
// ones (txt_ti43, txt_ti44); А the swing (E), the offset U0.
#include <QCoreApplication>

#include "works/Assignment.h"

namespace {

// cb_Type4: 1 rectangular pulses, 2 sawtooth pulses, 3 triangular oscillations.
const std::vector<std::string> kRecorded = {"c0", "coefficients"};
constexpr int kBoth = kRecordValues | kRecordGraph;

// A target reached by these settings, its amplitude spectrum compared as built up to `step`.
StepTarget Reach(std::vector<StepSetting> settings, int step) {
  StepTarget target;
  target.settings = std::move(settings);
  target.lines = "amplitude_spectrum";
  target.step = step;
  return target;
}

std::vector<StepSetting> Rectangular(const char* q) {
  return {{"cb_Type4", "1"}, {"txt_E42", "2"}, {"txt_Q42", q}, {"txt_U042", "2"}};
}

Assignment Make() {
  Assignment a;
  a.steps.push_back(
      {{QT_TRANSLATE_NOOP("TaskWindow", "5. НЧ: А=2; F=1 кГц; Ти=0.1"),
        QT_TRANSLATE_NOOP("TaskWindow", "ВЧ: смещение=2 В, ост. не влияет."),
        QT_TRANSLATE_NOOP("TaskWindow", "Зарисовать сигнал как f времени и ее спектр")},
       nullptr,
       Rectangular("10"),
       kBoth,
       kRecorded,
       std::nullopt});
  // Twice and four times the frequency at the same pulse length, then twice and four times the
  // length at the same frequency: the pulse takes a fifth, then two fifths of the period.
  const char* const faster = QT_TRANSLATE_NOOP(
      "TaskWindow", "Не изменяя Ти (0,1 мкс) увеличить частоту в 2 раза, в 4 раза.");
  const char* const longer =
      QT_TRANSLATE_NOOP("TaskWindow", "Не изменяя f (1 кГц) увеличить Ти в 2 раза, в 4 раза.");
  for (const char* caption : {faster, longer}) {
    a.steps.push_back({{caption},
                       QT_TRANSLATE_NOOP("Assignment", "в 2 раза"),
                       Rectangular("5"),
                       kBoth,
                       kRecorded,
                       std::nullopt});
    a.steps.push_back({{caption},
                       QT_TRANSLATE_NOOP("Assignment", "в 4 раза"),
                       Rectangular("2.5"),
                       kBoth,
                       kRecorded,
                       std::nullopt});
  }
  const std::vector<const char*> shapes = {
      QT_TRANSLATE_NOOP("TaskWindow", "НЧ: А=2; F=0,5; Ти=0.1;"),
      QT_TRANSLATE_NOOP("TaskWindow", "ВЧ: смещение=2"),
      QT_TRANSLATE_NOOP("TaskWindow", "Зарисовать спектры для всех 3х форм импульсов")};
  a.steps.push_back({shapes, nullptr, Rectangular("10"), kBoth, kRecorded, std::nullopt});
  a.steps.push_back({shapes,
                     nullptr,
                     {{"cb_Type4", "2"}, {"txt_E43", "2"}, {"txt_ti43", "0.1"}, {"txt_U043", "2"}},
                     kBoth,
                     kRecorded,
                     std::nullopt});
  a.steps.push_back({shapes,
                     nullptr,
                     {{"cb_Type4", "3"}, {"txt_E44", "2"}, {"txt_ti44", "0.1"}, {"txt_U044", "2"}},
                     kBoth,
                     kRecorded,
                     std::nullopt});
  // The targets: the student finds their parameters, recording keeps the ones found. One lobe
  // over the whole axis: pulses of a fifteenth of the period, whose first zero falls on the
  // 15th harmonic, 2 V high from 0 V; shown with all fifteen harmonics.
  StepTarget lobe =
      Reach({{"cb_Type4", "1"}, {"txt_E42", "2"}, {"txt_Q42", "15"}, {"txt_U042", "1"}}, 15);
  a.steps.push_back(
      {{QT_TRANSLATE_NOOP(
            "TaskWindow",
            "Получить спектр одного лепестка во весь экран, подбирая параметры сигнала. "),
        QT_TRANSLATE_NOOP("TaskWindow", "Записать полученные параметры сигнала.")},
       nullptr,
       {},
       kBoth,
       kRecorded,
       std::move(lobe)});
  // The four small spectra, the constant component and the first harmonic as at the first step:
  // the pulses of А=2 on the offset of 2 V lasting Ти = 0,2 ms at F = 0,5, 1, 2 and 4 kHz, so a
  // tenth, a fifth, two fifths and four fifths of the period.
  const struct {
    const char* detail;
    const char* q;
  } spectra[] = {{QT_TRANSLATE_NOOP("Assignment", "а) 0,5 кГц"), "10"},
                 {QT_TRANSLATE_NOOP("Assignment", "б) 1 кГц"), "5"},
                 {QT_TRANSLATE_NOOP("Assignment", "в) 2 кГц"), "2.5"},
                 {QT_TRANSLATE_NOOP("Assignment", "г) 4 кГц"), "1.25"}};
  for (const auto& spectrum : spectra) {
    a.steps.push_back({{QT_TRANSLATE_NOOP("TaskWindow", "Получить следующие спектры:")},
                       spectrum.detail,
                       {},
                       kBoth,
                       kRecorded,
                       Reach(Rectangular(spectrum.q), 1)});
  }
  return a;
}

}  // namespace

const Assignment& FourierAssignment() {
  static const Assignment assignment = Make();
  return assignment;
}
