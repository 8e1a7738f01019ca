#pragma once
// Reading back a JSON record written by export (ToJson): its work and its parameters, turned
// into what a person would type into each field and choose in each selector, so that restoring
// runs the same commits and change handlers as the panel, with the same limits and messages.
// Everything is checked before anything is handed back: a file that is not such a record, names
// a work or field the program does not have, or holds a value the panel would refuse is
// refused as a whole. This part knows nothing of the registry: what a work accepts is asked
// through WorkShape, so that it can be fuzzed on its own.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct NumericField;

// What a work accepts: its fields (rows of the field table) and its selectors with the number
// of items each offers.
struct WorkShape {
  struct Selector {
    std::string name;
    int items = 0;
  };
  std::vector<const NumericField*> fields;
  std::vector<Selector> selectors;
};

// The shape of work n, or nothing when there is no such work.
using WorkShapes = std::function<std::optional<WorkShape>(int work)>;

// A record read back: the work, then (name, text) in the order to apply them: every selector
// (the text is its item index) before every field (the text as it would be typed), since a
// selector decides what some fields edit.
struct SavedWork {
  int work = 0;
  std::vector<std::pair<QString, QString>> sets;
};

// Larger files are refused unread: a record of the largest picture stays far below this.
inline constexpr qint64 kMaxRecordBytes = 64 * 1024 * 1024;

// Reads the record; throws LabError with a one-line Russian reason (without the file's name)
// when the bytes are refused.
SavedWork ReadSavedWork(const QByteArray& json, const WorkShapes& shapes);

// The text a person would type into the field for the value: plain decimal notation with '.'
// (the field parsers read no exponent), with the fewest fraction digits that read back as the
// same single-precision number (as many as the parser can read where none does).
QString TypedText(double value);

// The works of the registry as the reader sees them (export/RecordFile.cpp).
std::optional<WorkShape> ShapeOfWork(int work);

// Reads the record in the named file against the registry's works. Throws LabError "Не удаётся
// открыть файл …" naming the file and the reason.
SavedWork ReadSavedWorkFile(const QString& fileName);
