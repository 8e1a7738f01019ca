// The assignments of works 3 (frequency and pulse-amplitude modulation) and 4 (amplitude
// modulation). Their symbols: fн the carrier's frequency (txt_w2), fд the deviation (txt_A1 while
// the modulation is "Частотная"), fc the modulating frequency (txt_w1), m = fд / fc follows from
// them; Tи the modulating pulse's length (txt_t1), А the carrier's amplitude (txt_A2).
#include <QCoreApplication>

#include "works/Assignment.h"

namespace {

// frType: 0 radio, 1 video signal; frModulation: 0 none, 1 amplitude, 2 phase, 3 frequency;
// frForm: 0 sine, 1 rectangle, 2 triangle, 3 sawtooth.
const std::vector<std::string> kRecorded = {"a0", "modulation_depth_percent", "spectrum"};
constexpr int kBoth = kRecordValues | kRecordGraph;

// A target reached by these settings, its spectrum's lines compared.
StepTarget Reach(std::vector<StepSetting> settings) {
  StepTarget target;
  target.settings = std::move(settings);
  return target;
}

std::vector<StepSetting> Fm(const char* form, const char* carrier, const char* deviation,
                            const char* frequency) {
  return {{"frType", "0"},     {"frModulation", "3"}, {"frForm", form},
          {"txt_w2", carrier}, {"txt_A1", deviation}, {"txt_w1", frequency}};
}

Assignment MakeWork3() {
  Assignment a;
  a.steps.push_back({{QT_TRANSLATE_NOOP("TaskWindow", "5. НЧ: fд=1кГц"),
                      QT_TRANSLATE_NOOP("TaskWindow", "fc=10 кГц m=0.1"),
                      QT_TRANSLATE_NOOP("TaskWindow", "ВЧ: f=50кГц")},
                     nullptr,
                     Fm("0", "50", "1", "10"),
                     kBoth,
                     kRecorded,
                     std::nullopt});
  const struct {
    const char* caption;
    const char *carrier, *deviation, *frequency;
  } sets[] = {
      {QT_TRANSLATE_NOOP("TaskWindow", "a)   fн=50, fд=1, fc=5, m=0,2"), "50", "1", "5"},
      {QT_TRANSLATE_NOOP("TaskWindow", "б)   fн=50, fд=1, fc=1, m=1"), "50", "1", "1"},
      {QT_TRANSLATE_NOOP("TaskWindow", "в)   fн=50, fд=10, fc=1, m=10"), "50", "10", "1"},
      {QT_TRANSLATE_NOOP("TaskWindow", "г)   fн=30, fд=1, fc=0.5, m=2"), "30", "1", "0.5"},
      {QT_TRANSLATE_NOOP("TaskWindow", "д)   fн=30, fд=10, fc=0.5, m=20"), "30", "10", "0.5"},
  };
  for (const auto& s : sets)
    a.steps.push_back({{s.caption},
                       nullptr,
                       Fm("0", s.carrier, s.deviation, s.frequency),
                       kBoth,
                       kRecorded,
                       std::nullopt});
  // "sin," and then the rectangle, the sawtooth and the triangle of the picture.
  const struct {
    const char* form;
    const char* detail;
  } shapes[] = {{"0", QT_TRANSLATE_NOOP("Assignment", "синусоида")},
                {"1", QT_TRANSLATE_NOOP("Assignment", "прямоугольник")},
                {"3", QT_TRANSLATE_NOOP("Assignment", "пила")},
                {"2", QT_TRANSLATE_NOOP("Assignment", "треугольник")}};
  for (const auto& shape : shapes) {
    std::vector<StepSetting> settings = Fm(shape.form, "100", "50", "4");
    settings.push_back({"txt_t1", "0.3"});
    settings.push_back({"txt_A2", "1.0"});
    a.steps.push_back(
        {{QT_TRANSLATE_NOOP("TaskWindow", "Установить:"),
          QT_TRANSLATE_NOOP("TaskWindow", "fн=100, fд=50, fc=4, m=20, Tи=0.3, А=1.0,"),
          QT_TRANSLATE_NOOP("TaskWindow", "зарисовать сигнал и спектр при "),
          QT_TRANSLATE_NOOP("TaskWindow", "видах модулирующего сигнала:")},
         shape.detail,
         std::move(settings),
         kBoth,
         kRecorded,
         std::nullopt});
  }
  // Pulse-amplitude modulation: the envelope modulates the amplitude of the carrier that stands
  // for the pulse filling, lifted by the offset. The filling's period and pulse length have no
  // parameter of their own.
  a.steps.push_back({{QT_TRANSLATE_NOOP("TaskWindow", "1.Генератор импульсных сигналов"),
                      QT_TRANSLATE_NOOP("TaskWindow", "2. Форма огибающей sin"),
                      QT_TRANSLATE_NOOP("TaskWindow", "3. Амплитуда огибающей 1 В."),
                      QT_TRANSLATE_NOOP("TaskWindow", "Частота огибающей 3 кГц.")},
                     nullptr,
                     {{"frType", "0"},
                      {"frModulation", "1"},
                      {"frForm", "0"},
                      {"txt_A1", "1"},
                      {"txt_w1", "3"},
                      {"txt_os2", "2"}},
                     kBoth,
                     kRecorded,
                     std::nullopt});
  a.steps.push_back({{QT_TRANSLATE_NOOP("TaskWindow", "1. Генератор импульсных сигналов"),
                      QT_TRANSLATE_NOOP("TaskWindow", "2. Форма  - пила"),
                      QT_TRANSLATE_NOOP("TaskWindow", "3. Параметры модулирующего сигнала:"),
                      QT_TRANSLATE_NOOP("TaskWindow", "А=2; F=3; Ти=3; ")},
                     nullptr,
                     {{"frType", "0"},
                      {"frModulation", "1"},
                      {"frForm", "3"},
                      {"txt_A1", "2"},
                      {"txt_w1", "3"},
                      {"txt_t1", "3"},
                      {"txt_os2", "2"}},
                     kBoth,
                     kRecorded,
                     std::nullopt});
  return a;
}

Assignment MakeWork4() {
  Assignment a;
  a.steps.push_back(
      {{QT_TRANSLATE_NOOP("TaskWindow", "5. НЧ: А=2; F=2; Ти=0.1"),
        QT_TRANSLATE_NOOP("TaskWindow", "ВЧ: А=4; fм=50"),
        QT_TRANSLATE_NOOP("TaskWindow", "Определить М, зарисовать сигнал и его спектр")},
       nullptr,
       {{"frType", "0"},
        {"frModulation", "1"},
        {"frForm", "0"},
        {"txt_A1", "2"},
        {"txt_w1", "2"},
        {"txt_t1", "0.1"},
        {"txt_A2", "4"},
        {"txt_w2", "50"}},
       kBoth,
       kRecorded,
       std::nullopt});
  // The targets: the student finds their parameters, recording keeps the ones found. The
  // three-line spectrum is the picture's: the carrier of 4 V at 50 kHz with side lines of 1 V at
  // 48 and 52 kHz (a radio signal's lines show full amplitudes: A2, and A1 / 2 beside it).
  a.steps.push_back(
      {{QT_TRANSLATE_NOOP("TaskWindow",
                          "Определить параметры сигнала НЧ, ВЧ и получить следующий спектр:")},
       nullptr,
       {},
       kBoth,
       kRecorded,
       Reach({{"frType", "0"},
              {"frModulation", "1"},
              {"frForm", "0"},
              {"txt_A1", "2"},
              {"txt_w1", "2"},
              {"txt_A2", "4"},
              {"txt_w2", "50"}})});
  for (const char* depth :
       {QT_TRANSLATE_NOOP("Assignment", "М=50%"), QT_TRANSLATE_NOOP("Assignment", "М=100%")})
    a.steps.push_back({{QT_TRANSLATE_NOOP("TaskWindow", "Получить сигнал с параметрами:")},
                       depth,
                       {{"frType", "0"}, {"frModulation", "1"}, {"frForm", "1"}},
                       kBoth,
                       kRecorded,
                       std::nullopt});
  // The radio pulse of the picture: the carrier on for Ти = 0,3 ms of every period T = 0,5 ms
  // (f1 = 2 kHz) and off between (A1 = A2 lowers the rectangle's low part to 0), nine cycles of
  // 30 kHz in each pulse.
  const std::vector<StepSetting> pulse = {{"frType", "0"}, {"frModulation", "1"}, {"frForm", "1"},
                                          {"txt_A1", "1"}, {"txt_w1", "2"},       {"txt_t1", "0.3"},
                                          {"txt_A2", "1"}, {"txt_w2", "30"}};
  a.steps.push_back({{QT_TRANSLATE_NOOP("TaskWindow", "Получить спектр импульса")},
                     nullptr,
                     {},
                     kBoth,
                     kRecorded,
                     Reach(pulse)});
  // The lobed spectrum of the picture: lines every 1 kHz under a sin(x)/x envelope about the
  // carrier at 50 kHz with its first zeros at 45 and 55 kHz, so pulses of Ти = 0,2 ms every
  // 1 ms. The signal is compared too: the student draws it.
  StepTarget lobed = Reach({{"frType", "0"},
                            {"frModulation", "1"},
                            {"frForm", "1"},
                            {"txt_A1", "1"},
                            {"txt_w1", "1"},
                            {"txt_t1", "0.2"},
                            {"txt_A2", "1"},
                            {"txt_w2", "50"}});
  lobed.signal = "signal";
  a.steps.push_back(
      {{QT_TRANSLATE_NOOP("TaskWindow", "Получить и нарисовать сигнал по следующему спектру")},
       nullptr,
       {},
       kBoth,
       kRecorded,
       std::move(lobed)});
  return a;
}

}  // namespace

const Assignment& FmAimAssignment() {
  static const Assignment assignment = MakeWork3();
  return assignment;
}

const Assignment& AmAssignment() {
  static const Assignment assignment = MakeWork4();
  return assignment;
}
