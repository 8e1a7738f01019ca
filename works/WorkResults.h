#pragma once
// What a work's computation yields for files and reports, under the names of its quantities:
// single values, the drawn series and the work's tables (its main table first).

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "plot/DataSeries.h"
#include "works/Quantity.h"

struct WorkResults {
  struct Number {
    QString name;
    double value;
    Quantity quantity{"", "", ""};  // what it is, for reports; left empty where not known
  };
  struct Series {
    QString name;
    DataSeries data;
    QString xUnit, yUnit;
  };
  struct Table {
    QString name;
    QStringList columns;  // the names in files
    std::vector<std::vector<double>> rows;
    std::vector<Quantity> quantities;  // what each column holds, where known
    // Reports leave out the rows whose value in this column is zero as shown; -1 keeps them all.
    int shownWhenNonzero = -1;

    // An empty table of the quantities, its columns named by their keys.
    static Table Of(QString name, std::initializer_list<Quantity> quantities) {
      Table t{std::move(name), {}, {}, quantities};
      for (const Quantity& q : quantities) t.columns << KeyOf(q);
      return t;
    }
  };

  std::vector<Number> values;
  std::vector<Series> series;  // "signal" first
  std::vector<Table> tables;   // the work's main table first
};
