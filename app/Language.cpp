#include "app/Language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QTranslator>
#include <utility>

#include "app/QtTranslation.h"
#include "cli/CommandLine.h"
#include "core/Preferences.h"
#include "core/TranslatedText.h"

namespace {

struct Installed {
  QString language = QString::fromLatin1(kSourceLanguage);
  LanguageTranslators translators;
};

Installed& Current() {
  static Installed current;
  return current;
}

// Each language's name in that language: whoever cannot read the other finds their own.
QString NativeName(const QString& language) {
  if (language == QLatin1String("en")) return QStringLiteral("English");
  return QCoreApplication::translate("Language", "Русский");
}

}  // namespace

QStringList InterfaceLanguages() { return {QStringLiteral("ru"), QStringLiteral("en")}; }

QString StartLanguage(const QStringList& arguments) {
  const QString given = LanguageArgument(arguments);
  if (InterfaceLanguages().contains(given)) return given;
  const QString remembered = prefs::Get(prefs::kLanguage).toString();
  if (InterfaceLanguages().contains(remembered)) return remembered;
  return QString::fromLatin1(kSourceLanguage);
}

QString CurrentLanguage() { return Current().language; }

void SwitchLanguage(const QString& language, bool remember) {
  if (!InterfaceLanguages().contains(language)) return;
  if (remember) prefs::Set(prefs::kLanguage, language);
  Installed& current = Current();
  // Set first: every removal and installation announces a change, and what follows it reads
  // the language already switched.
  current.language = language;
  const LanguageTranslators old = std::exchange(current.translators, {});
  delete old.program;
  delete old.qt;
  current.translators = InstallLanguage(language);
}

void UninstallLanguage() {
  Installed& current = Current();
  delete current.translators.program;
  delete current.translators.qt;
  current = Installed{};
}

QMenu* AddLanguageMenu(QMenu* menu) {
  // The title stays in both languages: it is found whichever the interface speaks.
  QMenu* languages = menu->addMenu(QString());
  languages->setObjectName(QStringLiteral("mm_Language"));
  SetTranslated(languages, "title", "Language", QT_TRANSLATE_NOOP("Language", "Язык / Language"));
  auto* group = new QActionGroup(languages);
  for (const QString& language : InterfaceLanguages()) {
    QAction* item = languages->addAction(NativeName(language));
    item->setObjectName(QStringLiteral("mm_Language_") + language);
    item->setCheckable(true);
    group->addAction(item);
    QObject::connect(item, &QAction::triggered, languages,
                     [language] { SwitchLanguage(language, true); });
  }
  // The check follows the language, however it was switched.
  OnLanguage(languages, "checked", [languages] {
    for (QAction* item : languages->actions())
      item->setChecked(item->objectName().endsWith(CurrentLanguage()));
  });
  return languages;
}
