#pragma once
// The interface's language. The program's texts are written in Russian and need no catalogue
// in Russian; another language loads the program's catalogue embedded under :/i18n
// (signallab_<language>.qm) and Qt's own catalogue of that language (standard buttons, file
// dialog, edit menus), so that Qt's texts match the program's whatever the system's language.

#include <QString>

class QTranslator;

// The language the program's texts are written in, and the one it starts in.
inline const char* const kSourceLanguage = "ru";

// Loads Qt's Russian catalogue from the translations folder Qt reports and installs it in the
// running application, which owns it. Returns it, or nullptr when the catalogue is missing (the
// standard texts then stay English). Deleting the returned translator uninstalls it.
QTranslator* InstallQtRussianTranslation();

// The catalogues installed for one language, owned by the application; deleting one
// uninstalls it. Either is nullptr when there is none: `program` always for the source
// language, `qt` when Qt has no catalogue of the language.
struct LanguageTranslators {
  QTranslator* program = nullptr;
  QTranslator* qt = nullptr;
};

// Installs the catalogues of a language ("ru", "en") in the running application.
LanguageTranslators InstallLanguage(const QString& language);
