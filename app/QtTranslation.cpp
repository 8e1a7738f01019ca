/*
 * Loads translation catalogues and installs them in the running application, one helper serving
 * both the program's embedded texts and Qt's own files. A catalogue that fails at either step is
 * deleted and reported as nullptr.
 */
#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// A catalogue loaded from a folder and installed, or nullptr.
QTranslator* Install(const QString& name, const QString& folder) {
  // The translator needs an application object as its parent, so a call before one exists returns
  // nullptr.
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return nullptr;
  auto* translator = new QTranslator(app);
  if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

QTranslator* InstallQtTranslation(const QString& language) {
  return Install(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

QTranslator* InstallQtRussianTranslation() { return InstallQtTranslation(QStringLiteral("ru")); }

LanguageTranslators InstallLanguage(const QString& language) {
  LanguageTranslators installed;
  // The source language leaves `program` null, but its Qt catalogue is still installed below.
  if (language != QLatin1String(kSourceLanguage))
    installed.program = Install(QStringLiteral("signallab_") + language, QStringLiteral(":/i18n"));
  installed.qt = InstallQtTranslation(language);
  return installed;
}
