/*
 * Keeps the table of works and answers lookups in it. Each built-in row ties a work number to its
 * model function, panel names, selectors and assignment, and the lookups go by number, by signal
 * group or by name. The table lives in one static vector that WorkRegistration extends and
 * shrinks, so spans and row pointers taken from it hold only until the next such change.
 */
#include "works/Registry.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <stdexcept>

#include "works/fourier/FourierWork.h"
#include "works/modulation/ModulationWork.h"
#include "works/sampling/SamplingWork.h"
#include "works/walsh/WalshWork.h"

namespace {

using std::string_view_literals::operator""sv;

// The item's place within its group of codes: 23 with first 21 is item 2. Nothing is clamped, so a
// code of another group gives an index outside the selector's items.
int KindOf(int32_t signalCode, int first) { return signalCode - first; }

// The rows hold spans, which do not own what they point to; these arrays therefore need static
// storage.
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

// choose undoes itemOf: item 2 writes code 13, and 13 - 11 reads back as 2. The first code must be
// the same in both functions.
const std::array<WorkSelector, 1> kSelectors1 = {
    WorkSelector{"cb_Type1", 3, [](const LabState& s) { return KindOf(s.signalCode, 11); },
                 [](LabState& s, int item) { s.signalCode = 11 + item; }}};
const std::array<WorkSelector, 1> kSelectors2 = {
    WorkSelector{"cb_Type2", 4, [](const LabState& s) { return KindOf(s.signalCode, 21); },
                 [](LabState& s, int item) { s.signalCode = 21 + item; }}};
// Rows 3 and 4 share these selectors. Their items are stored unchanged in three separate state
// members, so choosing one leaves signalCode alone.
const std::array<WorkSelector, 3> kSelectors34 = {
    WorkSelector{"frType", 2, [](const LabState& s) { return int(s.signalType); },
                 [](LabState& s, int item) { s.signalType = item; }},
    WorkSelector{"frModulation", 4, [](const LabState& s) { return int(s.modulation); },
                 [](LabState& s, int item) { s.modulation = item; }},
    WorkSelector{"frForm", 4, [](const LabState& s) { return int(s.waveShape); },
                 [](LabState& s, int item) { s.waveShape = item; }}};
const std::array<WorkSelector, 1> kSelectors5 = {
    WorkSelector{"cb_Type4", 8, [](const LabState& s) { return KindOf(s.signalCode, 41); },
                 [](LabState& s, int item) { s.signalCode = 41 + item; }}};

// Built at the first call, so a registration made during static initialisation still finds the
// built-in rows in place. The row order is the menu order, and it also decides which row
// RowOfState takes first for a shared group.
std::vector<WorkRow>& Rows() {
  static std::vector<WorkRow> rows = {
    {1, QT_TRANSLATE_NOOP("Works", "Лабораторная работа №1. Анализ и синтез сигналов в базисе "
                                   "функций Уолша"),
     1, ApplyLabEntry, ComputeWalshWork, kPanel1, "cb_Type1", kGroups1, kSelectors1,
     WorkStep{WorkStep::Control::SynthesisBar, 0, 13,
              QT_TRANSLATE_NOOP("Works", "позиция синтеза")}, 0,
     QT_TRANSLATE_NOOP("Works", "Функции Уолша"), WalshAssignment},
    {2, QT_TRANSLATE_NOOP("Works", "Лабораторная работа №2. Дискретизация и восстановление "
                                   "сигналов методом Котельникова"),
     2, ApplyLabEntry, ComputeSamplingWork, kPanel2, "cb_Type2", kGroups2, kSelectors2, WorkStep{}, 1,
     QT_TRANSLATE_NOOP("Works", "Дискретизация"), SamplingAssignment},
    {3, QT_TRANSLATE_NOOP("Works", "Лабораторная работа №3. Исследование сигналов с ЧМ и АИМ"),
     3, ApplyLabEntry, ComputeModulationWork, kPanel34, "", kGroups34, kSelectors34, WorkStep{}, 2,
     QT_TRANSLATE_NOOP("Works", "ЧМ и АИМ"), FmAimAssignment},
    {4, QT_TRANSLATE_NOOP("Works", "Лабораторная работа №4. Исследование спектров сигналов с АМ"),
     3, ApplyLabEntry, ComputeModulationWork, kPanel34, "", kGroups34, kSelectors34, WorkStep{}, 3,
     QT_TRANSLATE_NOOP("Works", "АМ"), AmAssignment},
    {5, QT_TRANSLATE_NOOP("Works", "Лабораторная работа №5. Исследование спектров сигналов"),
     4, ApplyLabEntry, ComputeFourierWork, kPanel5, "", kGroups5, kSelectors5, WorkStep{WorkStep::Control::PanelStepBar, 1, 15,
                                         QT_TRANSLATE_NOOP("Works", "гармоника")}, 4,
     QT_TRANSLATE_NOOP("Works", "Спектры сигналов"), FourierAssignment},
  };
  return rows;
}

}  // namespace

std::span<const WorkRow> Works() { return Rows(); }

const WorkRow* FindWork(int number) {
  for (const WorkRow& row : Rows())
    if (row.number == number) return &row;
  return nullptr;
}

// When this throws, the destructor does not run, so the row already holding that number stays.
// Only the number is kept, because the pushed row is a copy that the vector may move.
WorkRegistration::WorkRegistration(const WorkRow& row) : number_(row.number) {
  if (FindWork(row.number)) throw std::logic_error("a work of that number is registered already");
  Rows().push_back(row);
}

// Erasing by number rather than by position lets registrations end in any order.
WorkRegistration::~WorkRegistration() {
  std::erase_if(Rows(), [this](const WorkRow& row) { return row.number == number_; });
}

const WorkRow* RowOfState(const LabState& state) {
  const int group = GroupDigit(state.signalCode);
  if (group == 0) return nullptr;
  // The group alone cannot tell works 3 and 4 apart: with labNumber 4 and group 3 this returns row
  // 4, where the search below would stop at row 3. With labNumber 4 and group 2 the number does
  // not fit, and the search finds row 2.
  if (const WorkRow* own = FindWork(state.labNumber); own && own->signalGroup == group) return own;
  for (const WorkRow& row : Rows())
    if (row.signalGroup == group) return &row;
  return nullptr;
}

QString WorkTitle(const WorkRow& row) { return QCoreApplication::translate("Works", row.title); }

QString WorkShortTitle(const WorkRow& row) {
  if (row.shortTitle && *row.shortTitle)
    return QCoreApplication::translate("Works", row.shortTitle);
  const QString title = WorkTitle(row);
  // Cuts after the first point followed by a space, skipping both characters, so the "№2." part
  // goes and the subject stays. A title without that pair is returned whole.
  const qsizetype dot = title.indexOf(QStringLiteral(". "));
  return dot < 0 ? title : title.mid(dot + 2);
}

// The field table drives the outer loop, so the result follows its order and not that of
// fieldGroups. The pointers lead into that table, and a group named twice in a row would add its
// fields twice.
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
