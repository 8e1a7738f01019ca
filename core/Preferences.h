#pragma once
// What the program remembers between runs: the person's choices (language, name and group for
// the protocol, the folder each file dialog was last in, the window's screen), never the lab
// state. One INI file in the user's configuration folder; tests point it at a temporary folder.

#include <QString>
#include <QVariant>

namespace prefs {

// Keys of the remembered values.
inline constexpr const char* kLanguage = "language";         // "ru" or "en"
inline constexpr const char* kStudentName = "student/name";  // the protocol's "ФИО"
inline constexpr const char* kStudentGroup = "student/group";
inline constexpr const char* kWindowScreen = "window/screen";  // name of the window's screen

// The value under key, or fallback when none is remembered (or remembering is off).
QVariant Get(const char* key, const QVariant& fallback = {});
// Remembers value under key (nothing when remembering is off).
void Set(const char* key, const QVariant& value);

// The folder the file dialog named dialog (for example "export", "protocol", "open") was last
// left in, or an empty string.
QString LastFolder(const QString& dialog);
void SetLastFolder(const QString& dialog, const QString& folder);

// Headless runs (files written from the command line) read but never write the preferences.
void SetReadOnly(bool readOnly);

}  // namespace prefs
