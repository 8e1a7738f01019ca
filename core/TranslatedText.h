#pragma once
// Texts that follow the interface's language. A control's text is set through these helpers
// once; the helper remembers how to make it (a source text and its context, or a function), and
// when the language changes (QEvent::LanguageChange, sent to the application whenever a
// catalogue is installed or removed) every remembered text is made again and set, before the
// windows themselves hear of the change.

#include <QString>
#include <functional>

class QObject;

// Sets the object's property ("text", "toolTip", "title", "windowTitle" …) to the translation
// of source in context now and after every change of language. Setting the same property again
// replaces what was remembered for it. Context and source must outlive the object (string
// literals, as QT_TRANSLATE_NOOP marks them).
void SetTranslated(QObject* object, const char* property, const char* context, const char* source);

// Runs apply now and after every change of language, under a key of the object's own ("text",
// "items" …); a later call with the same object and key replaces it. apply sets texts made of
// several pieces (a translated pattern with numbers, a list's items).
void OnLanguage(QObject* object, const char* key, std::function<void()> apply);

// Makes and sets every remembered text again. The change of language does this by itself.
void RetranslateAll();
