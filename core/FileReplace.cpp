#include "core/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdint>

#include "core/ErrorDisplay.h"

namespace {

FileCalls systemCalls;
FileCalls* installedCalls = nullptr;

// Links followed before a chain counts as a loop, as the system's own limit.
constexpr int kMaxLinks = 40;

QString NativeName(const QString& fileName) { return QDir::toNativeSeparators(fileName); }

enum class Step { Create, Write };

LabError SaveError(Step step, const QString& fileName, int error) {
  const QString sentence =
      step == Step::Create
          ? QCoreApplication::translate("FileError", "Не удаётся создать файл \"%1\". %2")
          : QCoreApplication::translate("FileError", "Не удаётся записать файл \"%1\". %2");
  return LabError(sentence.arg(NativeName(fileName), SystemErrorText(error)));
}

// A file written and flushed under its temporary name, not yet renamed.
struct Written {
  QByteArray temporary, target;
};

// Writes the bytes under the temporary name and flushes them. Returns 0, or the errno of the
// failed call with the temporary file removed; *creating tells which step failed.
int WriteTemporary(FileCalls& calls, const QByteArray& temporary, const QByteArray& target,
                   const QByteArray& bytes, bool* creating) {
  *creating = true;
  const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = calls.Open(temporary.constData(), flags, 0666);
  // One left by a save that never finished: its name is ours.
  if (fd < 0 && errno == EEXIST && calls.Unlink(temporary.constData()) == 0)
    fd = calls.Open(temporary.constData(), flags, 0666);
  if (fd < 0) return errno;
  *creating = false;
  // A replaced file keeps its permissions.
  struct stat old {};
  if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
    ::fchmod(fd, old.st_mode & 07777);

  int error = 0;
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n = calls.Write(fd, bytes.constData() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += n;
  }
  // Only a flush that succeeded puts the data on the disk: without it the rename could replace a
  // good file by one that was never stored.
  if (error == 0 && calls.DataSync(fd) != 0) error = errno;
  // Some file systems (NFS among them) report a failed write only when the file is closed.
  if (calls.Close(fd) != 0 && error == 0) error = errno;
  if (error != 0) calls.Unlink(temporary.constData());
  return error;
}

void RemoveTemporaries(FileCalls& calls, const std::vector<Written>& files, std::size_t from) {
  for (std::size_t i = from; i < files.size(); ++i) calls.Unlink(files[i].temporary.constData());
}

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileCalls::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int FileCalls::DataSync(int fd) { return ::fdatasync(fd); }
int FileCalls::Close(int fd) { return ::close(fd); }
int FileCalls::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileCalls::Unlink(const char* path) { return ::unlink(path); }

QString SystemErrorText(int error) {
  const auto translated = [](const char* text) {
    return QCoreApplication::translate("FileError", text);
  };
  // Each text is marked for the catalogue where it stands.
  switch (error) {
    case EACCES:
    case EPERM:
      return translated(QT_TRANSLATE_NOOP("FileError", "Запись туда запрещена правами доступа."));
    case EROFS:
      return translated(QT_TRANSLATE_NOOP("FileError", "Диск открыт только для чтения."));
    case ENOSPC:
      return translated(QT_TRANSLATE_NOOP("FileError", "На диске не осталось места."));
#ifdef EDQUOT
    case EDQUOT:
      return translated(QT_TRANSLATE_NOOP("FileError", "Исчерпана дисковая квота пользователя."));
#endif
    case EFBIG:
      return translated(QT_TRANSLATE_NOOP("FileError", "Файл получился больше, чем разрешено."));
    case ENOENT:
      return translated(QT_TRANSLATE_NOOP("FileError", "Такой папки нет."));
    case ENOTDIR:
      return translated(QT_TRANSLATE_NOOP("FileError", "Часть пути не является папкой."));
    case EISDIR:
      return translated(QT_TRANSLATE_NOOP("FileError", "Под этим именем уже есть папка."));
    case ENAMETOOLONG:
      return translated(QT_TRANSLATE_NOOP("FileError", "Имя файла или путь слишком длинные."));
    case ELOOP:
      return translated(
          QT_TRANSLATE_NOOP("FileError", "Символические ссылки в пути образуют петлю."));
    case EIO:
      return translated(
          QT_TRANSLATE_NOOP("FileError", "Ошибка ввода-вывода: диск не принял данные."));
    case EMFILE:
    case ENFILE:
      return translated(QT_TRANSLATE_NOOP("FileError", "Открыто слишком много файлов."));
    case ENOMEM:
      return translated(QT_TRANSLATE_NOOP("FileError", "Недостаточно памяти."));
    case EBUSY:
    case ETXTBSY:
      return translated(QT_TRANSLATE_NOOP("FileError", "Файл занят другой программой."));
    case EXDEV:
      return translated(QT_TRANSLATE_NOOP("FileError", "Временный файл оказался на другом диске."));
    case EINVAL:
      return translated(QT_TRANSLATE_NOOP("FileError", "Система не принимает такое имя файла."));
    default:
      return QCoreApplication::translate("FileError", "Система сообщила об ошибке номер %1.")
          .arg(error);
  }
}

FileCalls& CurrentFileCalls() { return installedCalls ? *installedCalls : systemCalls; }

void SetFileCalls(FileCalls* calls) { installedCalls = calls; }

QString ResolvedTarget(const QString& fileName) {
  QFileInfo info(fileName);
  for (int i = 0; i < kMaxLinks && info.isSymLink(); ++i) info.setFile(info.symLinkTarget());
  // A loop is left to the save, which reports it as the system does.
  return info.isSymLink() ? fileName : info.filePath();
}

QString TemporaryNameFor(const QString& target) {
  // 64-bit FNV-1a of the name's bytes: short, and the same in every run.
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : QFile::encodeName(QFileInfo(target).fileName())) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  return QStringLiteral(".signallab-%1.tmp").arg(hash, 16, 16, QLatin1Char('0'));
}

void ReplaceFiles(const std::vector<FileToWrite>& files) {
  FileCalls& calls = CurrentFileCalls();
  std::vector<Written> written;
  for (const FileToWrite& file : files) {
    const QString target = ResolvedTarget(file.name);
    const QFileInfo info(target);
    Written w{QFile::encodeName(info.dir().filePath(TemporaryNameFor(target))),
              QFile::encodeName(target)};
    bool creating = false;
    const int error = WriteTemporary(calls, w.temporary, w.target, file.bytes, &creating);
    if (error != 0) {
      RemoveTemporaries(calls, written, 0);
      throw SaveError(creating ? Step::Create : Step::Write, file.name, error);
    }
    written.push_back(w);
  }
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (calls.Rename(written[i].temporary.constData(), written[i].target.constData()) != 0) {
      const int error = errno;
      RemoveTemporaries(calls, written, i);
      throw SaveError(Step::Write, files[i].name, error);
    }
  }
}
