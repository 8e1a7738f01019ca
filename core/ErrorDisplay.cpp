/*
 * Completes an error text's punctuation and hands it to whichever user-interface services are
 * currently installed.
 */
#include "core/ErrorDisplay.h"

#include "core/UiServices.h"

QString ErrorDisplayText(const QString& text) {
  if (!text.isEmpty() && text.back() > QLatin1Char('.')) return text + QLatin1Char('.');
  return text;
}

void ReportError(const QString& text) { Ui().ShowError(ErrorDisplayText(text)); }
