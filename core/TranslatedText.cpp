#include "core/TranslatedText.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QVariant>
#include <map>
#include <string>
#include <vector>

namespace {

using Appliers = std::map<std::string, std::function<void()>>;

// The remembered texts of every living object that has one.
std::map<QObject*, Appliers>& Remembered() {
  static std::map<QObject*, Appliers> remembered;
  return remembered;
}

// Hears the change of language on the application object, ahead of its windows.
class LanguageWatch : public QObject {
 public:
  explicit LanguageWatch(QObject* app) : QObject(app) { app->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
      RetranslateAll();
    return false;
  }
};

void WatchLanguage() {
  static QObject* watchedApp = nullptr;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || app == watchedApp) return;
  new LanguageWatch(app);
  watchedApp = app;
}

}  // namespace

void OnLanguage(QObject* object, const char* key, std::function<void()> apply) {
  if (!object) return;
  WatchLanguage();
  auto [entry, added] = Remembered().try_emplace(object);
  if (added)
    QObject::connect(object, &QObject::destroyed, [object] { Remembered().erase(object); });
  apply();
  entry->second[key] = std::move(apply);
}

void SetTranslated(QObject* object, const char* property, const char* context, const char* source) {
  OnLanguage(object, property, [object, property, context, source] {
    object->setProperty(property, QCoreApplication::translate(context, source));
  });
}

void RetranslateAll() {
  // A text's function may create or destroy objects: run over a copy, skipping the gone.
  std::vector<QObject*> objects;
  for (const auto& [object, appliers] : Remembered()) objects.push_back(object);
  for (QObject* object : objects) {
    const auto found = Remembered().find(object);
    if (found == Remembered().end()) continue;
    const Appliers appliers = found->second;
    for (const auto& [key, apply] : appliers) apply();
  }
}
