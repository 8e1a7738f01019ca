#pragma once
// The folder each file dialog was last left in, remembered between runs.

#include <QDir>
#include <QFileInfo>
#include <QString>

#include "core/Preferences.h"

// A bare proposed name placed in the folder the dialog was last left in; a name with a folder,
// or any name while no folder is remembered, stays as it is.
inline QString InLastFolder(const QString& dialog, const QString& proposedName) {
  const QString folder = prefs::LastFolder(dialog);
  if (folder.isEmpty() || proposedName.contains(QLatin1Char('/')) || !QDir(folder).exists())
    return proposedName;
  return QDir(folder).filePath(proposedName);
}

// Remembers the folder of the file chosen in the dialog.
inline void RememberFolderOf(const QString& dialog, const QString& fileName) {
  prefs::SetLastFolder(dialog, QFileInfo(fileName).absolutePath());
}
