#pragma once
// The open work's numbers in a form to write out: its parameters, named values, series and
// tables, gathered from what its display filled in while drawing, and written as CSV (the
// work's main table) or JSON (everything). Numbers are written with 9 significant digits (full
// single precision), '.' as decimal separator whatever the locale, in UTF-8.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "works/LabDisplay.h"
#include "state/LabState.h"

struct LabRecord {
  struct Number {
    QString name;
    double value;
  };
  struct Series {
    QString name;
    DataSeries data;
    QString xUnit, yUnit;
  };
  struct Table {
    QString name;
    QStringList columns;
    std::vector<std::vector<double>> rows;
  };

  int work = 0;
  std::vector<Number> parameters;  // every field of the work, then every selector's item index
  std::vector<Number> values;
  std::vector<Series> series;  // "signal" first
  std::vector<Table> tables;   // the work's main table first
};

// The field and selector names of a work (1 … 5), in the panel's order.
QStringList FieldNamesOf(int work);
QStringList SelectorNamesOf(int work);

// Every field of the work by name with the number it stores, and every selector by name with
// its item index, as the state holds them. Fields that store nothing in this state are left out.
std::vector<LabRecord::Number> ParametersOf(const LabState& state);

// The record of what the display filled in.
LabRecord MakeLabRecord(const LabData& data, const LabState& state);

// One number as written: 9 significant digits, '.', no locale; null/nan spellings never occur
// for finite numbers.
QString FormatNumber(double value);

QByteArray ToCsv(const LabRecord& record);
QByteArray ToJson(const LabRecord& record);
