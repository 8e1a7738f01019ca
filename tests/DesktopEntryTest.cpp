// The installed menu entry and the running program name each other: the desktop matches the
// windows to the entry by their class (X11) or app id (Wayland), and only then shows the entry's
// name and icon for them.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>

#include "app/LabApplication.h"

namespace {

// The keys of one group of a desktop entry.
QMap<QString, QString> EntryGroup(const QString& path, const QString& group) {
  QMap<QString, QString> keys;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return keys;
  bool inGroup = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(u'[')) {
      inGroup = line == u'[' + group + u']';
    } else if (inGroup && line.contains(u'=') && !line.startsWith(u'#')) {
      const qsizetype eq = line.indexOf(u'=');
      keys.insert(line.left(eq), line.mid(eq + 1));
    }
  }
  return keys;
}

TEST(DesktopEntry, NamesTheWindowsClassAndAppId) {
  const QString path = QStringLiteral(LAB_DESKTOP_ENTRY);
  const QMap<QString, QString> entry = EntryGroup(path, QStringLiteral("Desktop Entry"));
  ASSERT_FALSE(entry.isEmpty()) << qPrintable(path);
  // X11: Qt writes the application's name as the class part of WM_CLASS.
  EXPECT_EQ(entry.value(QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
  // Wayland: the desktop file name is the app id, the entry's file name without .desktop.
  EXPECT_EQ(QFileInfo(path).completeBaseName(), QGuiApplication::desktopFileName());
  EXPECT_EQ(entry.value(QStringLiteral("Icon")), QGuiApplication::desktopFileName());
}

}  // namespace
