/*
 * Keeps remembered values in one per-user INI file. Each call builds its own QSettings on that
 * file, and a changed value is written back at the latest when the setter's object is destroyed,
 * so the next call can read it. Setters share a flag that makes them return early; reads ignore
 * it.
 */
#include "core/Preferences.h"

#include <QSettings>

namespace prefs {

namespace {

bool readOnly = false;

QSettings Store() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("signallab"),
                   QStringLiteral("signallab"));
}

QString FolderKey(const QString& dialog) { return QStringLiteral("folders/") + dialog; }

}  // namespace

QVariant Get(const char* key, const QVariant& fallback) {
  return Store().value(QLatin1String(key), fallback);
}

void Set(const char* key, const QVariant& value) {
  if (readOnly) return;
  QSettings store = Store();
  store.setValue(QLatin1String(key), value);
}

QString LastFolder(const QString& dialog) {
  return Store().value(FolderKey(dialog)).toString();
}

void SetLastFolder(const QString& dialog, const QString& folder) {
  if (readOnly) return;
  QSettings store = Store();
  store.setValue(FolderKey(dialog), folder);
}

void SetReadOnly(bool value) { readOnly = value; }

}  // namespace prefs
