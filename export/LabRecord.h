#pragma once
// The open work's numbers in a form to write out: its parameters, and the named values, series
// and tables its model computed (WorkData::Results), written as CSV (the
// work's main table) or JSON (everything). Numbers are written with 9 significant digits (full
// single precision), '.' as decimal separator whatever the locale, in UTF-8.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "state/LabState.h"
#include "works/LabDisplay.h"
#include "works/WorkResults.h"

struct LabRecord : WorkResults {
  int work = 0;
  std::vector<Number> parameters;  // every field of the work, then every selector's item index
};

// The field and selector names of a work (1 … 5), in the panel's order.
QStringList FieldNamesOf(int work);
QStringList SelectorNamesOf(int work);

// Every field of the work by name with the number it stores, and every selector by name with
// its item index, as the state holds them. Fields that store nothing in this state are left out.
std::vector<LabRecord::Number> ParametersOf(const LabState& state);

// The record of what the work's model computed for the state.
LabRecord MakeLabRecord(const LabData& data, const LabState& state);

// One number as written: 9 significant digits, '.', no locale; null/nan spellings never occur
// for finite numbers.
QString FormatNumber(double value);

QByteArray ToCsv(const LabRecord& record);
QByteArray ToJson(const LabRecord& record);
