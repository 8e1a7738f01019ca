/*
 * Joins a step's translated caption lines and detail into one title, and finds a setting by name.
 */
#include "works/Assignment.h"

#include <QCoreApplication>

QString StepTitle(const AssignmentStep& step) {
  QStringList lines;
  for (const char* line : step.caption)
    lines << QCoreApplication::translate("TaskWindow", line).trimmed();
  QString title = lines.join(QLatin1Char(' '));
  if (step.detail)
    title += QStringLiteral(" — ") + QCoreApplication::translate("Assignment", step.detail);
  return title;
}

// The pointer leads into the step's own settings, and the first match wins.
const QString* SettingOf(const AssignmentStep& step, const std::string& name) {
  for (const StepSetting& s : step.settings)
    if (s.name == name) return &s.text;
  return nullptr;
}
