#pragma once
// A variant for every student: the same steps and targets with other numbers, by a fixed rule of
// the work and the variant number alone, so that the same work and variant give the same numbers
// on every machine. Variant 0 is the task window's own numbers.

#include "works/Assignment.h"

struct WorkRow;

constexpr int kFirstVariant = 1;
constexpr int kLastVariant = 99;

// The row's assignment with the numbers of the variant (0 … kLastVariant; 0: its own). An empty
// assignment for a row without one.
Assignment AssignmentOfVariant(const WorkRow& row, int variant);
