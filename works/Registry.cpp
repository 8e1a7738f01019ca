#include "works/Registry.h"

#include <QCoreApplication>
#include <array>

namespace {

using std::string_view_literals::operator""sv;

int KindOf(int32_t signalCode, int first) { return signalCode - first; }

constexpr std::array<std::string_view, 3> kPanel1 = {"frSettings1"sv, "lbl_Type1"sv,
                                                     "cb_Type1"sv};
constexpr std::array<std::string_view, 3> kPanel2 = {"frSettings2"sv, "lbl_Type2"sv,
                                                     "cb_Type2"sv};
constexpr std::array<std::string_view, 5> kPanel34 = {"frType"sv, "frModulation"sv, "frForm"sv,
                                                      "frSM"sv, "frFM"sv};
constexpr std::array<std::string_view, 1> kPanel5 = {"panel4"sv};

constexpr std::array<std::string_view, 1> kGroups1 = {"frSettings1"sv};
constexpr std::array<std::string_view, 1> kGroups2 = {"frSettings2"sv};
constexpr std::array<std::string_view, 2> kGroups34 = {"frSM"sv, "frFM"sv};
constexpr std::array<std::string_view, 8> kGroups5 = {
    "fr_Settings41"sv, "fr_Settings42"sv, "fr_Settings43"sv, "fr_Settings44"sv,
    "fr_Settings45"sv, "fr_Settings46"sv, "fr_Settings47"sv, "fr_Settings48"sv};

const std::array<WorkSelector, 1> kSelectors1 = {
    WorkSelector{"cb_Type1", 3, [](const LabState& s) { return KindOf(s.signalCode, 11); }}};
const std::array<WorkSelector, 1> kSelectors2 = {
    WorkSelector{"cb_Type2", 4, [](const LabState& s) { return KindOf(s.signalCode, 21); }}};
const std::array<WorkSelector, 3> kSelectors34 = {
    WorkSelector{"frType", 2, [](const LabState& s) { return int(s.signalType); }},
    WorkSelector{"frModulation", 4, [](const LabState& s) { return int(s.modulation); }},
    WorkSelector{"frForm", 4, [](const LabState& s) { return int(s.waveShape); }}};
const std::array<WorkSelector, 1> kSelectors5 = {
    WorkSelector{"cb_Type4", 8, [](const LabState& s) { return KindOf(s.signalCode, 41); }}};

const std::array<WorkRow, 5> kWorks = {{
    {1, QT_TRANSLATE_NOOP("Works", "Лабораторная работа №1. Анализ и синтез сигналов в базисе "
                                   "функций Уолша"),
     kPanel1, "cb_Type1", kGroups1, kSelectors1,
     WorkStep{WorkStep::Control::SynthesisBar, 0, 13}, 0},
    {2, QT_TRANSLATE_NOOP("Works", "Лабораторная работа №2. Дискретизация и восстановление "
                                   "сигналов методом Котельникова"),
     kPanel2, "cb_Type2", kGroups2, kSelectors2, WorkStep{}, 1},
    {3, QT_TRANSLATE_NOOP("Works", "Лабораторная работа №3. Исследование сигналов с ЧМ и АИМ"),
     kPanel34, "", kGroups34, kSelectors34, WorkStep{}, 2},
    {4, QT_TRANSLATE_NOOP("Works", "Лабораторная работа №4. Исследование спектров сигналов с АМ"),
     kPanel34, "", kGroups34, kSelectors34, WorkStep{}, 3},
    {5, QT_TRANSLATE_NOOP("Works", "Лабораторная работа №5. Исследование спектров сигналов"),
     kPanel5, "", kGroups5, kSelectors5, WorkStep{WorkStep::Control::PanelStepBar, 1, 15}, 4},
}};

}  // namespace

std::span<const WorkRow> Works() { return kWorks; }

const WorkRow* FindWork(int number) {
  for (const WorkRow& row : kWorks)
    if (row.number == number) return &row;
  return nullptr;
}

QString WorkTitle(const WorkRow& row) { return QCoreApplication::translate("Works", row.title); }

std::vector<const NumericField*> FieldsOf(const WorkRow& row) {
  std::vector<const NumericField*> fields;
  for (const NumericField& f : NumericFields())
    for (std::string_view group : row.fieldGroups)
      if (f.group == group) fields.push_back(&f);
  return fields;
}

const WorkSelector* FindSelector(const WorkRow& row, std::string_view name) {
  for (const WorkSelector& s : row.selectors)
    if (s.name == name) return &s;
  return nullptr;
}
