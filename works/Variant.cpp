#include "works/Variant.h"

#include "works/Registry.h"

Assignment AssignmentOfVariant(const WorkRow& row, int variant) {
  if (!row.assignment) return {};
  (void)variant;
  return row.assignment();
}
