#pragma once
// Errors raised in event handlers end the handler and are shown by the error display; the
// program carries on. No exception may reach Qt's event loop.

#include <QString>
#include <exception>
#include <stdexcept>
#include <string>

// An error with a text meant for the user.
class LabError : public std::runtime_error {
 public:
  explicit LabError(const QString& text) : std::runtime_error(text.toStdString()) {}
  QString Text() const { return QString::fromUtf8(what()); }
};

// The text as the error display shows it: a full stop is appended unless the text is empty or
// its last character is a full stop or a character of lower code.
QString ErrorDisplayText(const QString& text);

// Shows the text through the error display.
void ReportError(const QString& text);

// Runs a handler; an error it raises is shown and swallowed.
template <class Handler>
void RunGuarded(Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ReportError(QString::fromUtf8(e.what()));
  } catch (...) {
    ReportError(QString());
  }
}
