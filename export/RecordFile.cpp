// The record reader against the registry's works and the file system.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/ErrorDisplay.h"
#include "export/RecordReader.h"
#include "works/Registry.h"

namespace {

QString TooLarge() {
  return QCoreApplication::translate("RecordReader",
                                     "файл больше %1 МБ, записи работы такими не бывают.")
      .arg(kMaxRecordBytes / (1024 * 1024));
}

// Why the file cannot be read, or empty.
QString UnreadableReason(const QFileInfo& info) {
  if (!info.exists()) return QCoreApplication::translate("RecordReader", "такого файла нет.");
  if (info.isDir()) return QCoreApplication::translate("RecordReader", "это папка.");
  if (!info.isReadable()) return QCoreApplication::translate("RecordReader", "чтение запрещено.");
  if (info.size() > kMaxRecordBytes) return TooLarge();
  return {};
}

}  // namespace

std::optional<WorkShape> ShapeOfWork(int work) {
  const WorkRow* row = FindWork(work);
  if (!row) return std::nullopt;
  WorkShape shape;
  shape.fields = FieldsOf(*row);
  for (const WorkSelector& s : row->selectors)
    shape.selectors.push_back({std::string(s.name), s.items});
  return shape;
}

SavedWork ReadSavedWorkFile(const QString& fileName) {
  const QString shown = QDir::toNativeSeparators(fileName);
  const auto fail = [&shown](const QString& reason) {
    return LabError(
        QCoreApplication::translate("RecordReader", "Не удаётся открыть файл \"%1\": %2")
            .arg(shown, reason));
  };
  const QFileInfo info(fileName);
  QString reason = UnreadableReason(info);
  if (!reason.isEmpty()) throw fail(reason);
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw fail(QCoreApplication::translate("RecordReader", "чтение не удалось."));
  // Read one byte more than allowed: a file that grew since it was looked at is refused too.
  const QByteArray bytes = file.read(kMaxRecordBytes + 1);
  if (bytes.size() > kMaxRecordBytes) throw fail(TooLarge());
  try {
    return ReadSavedWork(bytes, ShapeOfWork);
  } catch (const LabError& e) {
    throw fail(e.Text());
  }
}
