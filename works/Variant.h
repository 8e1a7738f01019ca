#pragma once
// A variant for every student: the same steps and targets with other numbers, by a fixed rule of
// the work and the variant number alone, so that the same work and variant give the same numbers
// on every machine. Variant 0 is the task window's own numbers. The rule is written down at the
// top of Variant.cpp.

#include <QString>
#include <functional>
#include <vector>

#include "works/Assignment.h"

struct WorkRow;

constexpr int kFirstVariant = 1;
constexpr int kLastVariant = 99;

// The row's assignment with the numbers of the variant (0 … kLastVariant; 0, and any number
// outside that range: its own). An empty assignment for a row without one.
Assignment AssignmentOfVariant(const WorkRow& row, int variant);

// How a step's settings read for a person: "Вид сигнала: прямоугольный; tи = 1,5 мс".
using SettingsDescriber = std::function<QString(const std::vector<StepSetting>&)>;

// The step's title as a student reads it: for variant 0 the task window's words (StepTitle);
// for another variant those words and, on a line of its own, the variant's numbers the step
// sets, as `describe` writes them. A target's settings are never shown: they are the answer.
QString StepTitleOfVariant(const AssignmentStep& step, int variant,
                           const SettingsDescriber& describe);
