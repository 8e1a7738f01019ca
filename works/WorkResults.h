#pragma once
// What a work's computation yields for files and reports, under the names of its quantities:
// single values, the drawn series and the work's tables (its main table first).

#include <QString>
#include <QStringList>
#include <vector>

#include "plot/DataSeries.h"
#include "works/Quantity.h"

struct WorkResults {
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

  std::vector<Number> values;
  std::vector<Series> series;  // "signal" first
  std::vector<Table> tables;   // the work's main table first
};

// A quantity's name in files.
inline QString KeyOf(const Quantity& q) { return QString::fromUtf8(q.key); }
