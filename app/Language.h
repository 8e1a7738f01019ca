#pragma once
// Which language the interface speaks, and switching it while the program runs. Russian, the
// language the texts are written in, is the first start's whatever the system's locale; the
// menu "Язык / Language" switches at once and remembers the choice between runs, and --lang
// sets the language of one run without remembering it.

#include <QString>
#include <QStringList>

class QMenu;

// The languages the interface speaks: "ru", the source, and "en".
QStringList InterfaceLanguages();

// The language of this run: the one --lang names among the arguments (when it is one of them),
// else the remembered one, else Russian.
QString StartLanguage(const QStringList& arguments);

// The language the interface speaks now.
QString CurrentLanguage();

// Installs the program's and Qt's catalogues of the language in place of the current ones, so
// that every window, menu, panel and picture turns to it at once (each hears
// QEvent::LanguageChange); with remember, the next start begins in it too. An unknown language
// changes nothing.
void SwitchLanguage(const QString& language, bool remember);

// Removes the catalogues SwitchLanguage installed: the program's texts are in their source
// language again and Qt's own in Qt's (for tests that leave the application as they found it).
void UninstallLanguage();

// Adds the submenu "Язык / Language" to the menu: one checkable item per language, each named in
// its own language, the current one checked; choosing one switches and remembers it.
QMenu* AddLanguageMenu(QMenu* menu);
