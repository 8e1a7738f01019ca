#pragma once
// Replacing files so that a reader only ever sees the old file or the complete new one: each
// file is written into a temporary file beside its target, flushed to the disk, and only then
// renamed over the target. The system calls go through FileCalls, which tests replace to make
// any one of them fail.
//
// The temporary file of a target has a fixed short name derived from the target's name
// (".signallab-<16 hex digits>.tmp"), so it fits whatever the target's length, and the next save
// of the same target removes one that a crash left behind.

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <vector>

// The system calls of a save, with their POSIX results (-1 and errno on failure).
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Write(int fd, const void* data, size_t size);
  virtual int DataSync(int fd);
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int Unlink(const char* path);
};

// The calls in use: the system's, or those set by SetFileCalls (nullptr: the system's again).
FileCalls& CurrentFileCalls();
void SetFileCalls(FileCalls* calls);

struct FileToWrite {
  QString name;
  QByteArray bytes;
};

// Writes every file. All are written and flushed before the first is renamed over its target, so
// a write or flush failure leaves every target as it was and no temporary file behind; a
// symbolic link is followed and its target replaced. Throws LabError naming the file and the
// cause.
void ReplaceFiles(const std::vector<FileToWrite>& files);

// The file a save of the name replaces: the name itself, or what its chain of symbolic links
// ends at (also when that does not exist yet).
QString ResolvedTarget(const QString& fileName);

// Why a system call failed, for its errno: one whole sentence in the interface's language (the
// system's own texts are English).
QString SystemErrorText(int error);

// The temporary file's name (without folder) used for a target.
QString TemporaryNameFor(const QString& target);
