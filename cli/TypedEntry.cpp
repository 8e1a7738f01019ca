#include "cli/TypedEntry.h"

#include <QCoreApplication>
#include <QStringList>
#include <charconv>
#include <optional>

#include "core/ErrorDisplay.h"
#include "panel/ParameterPanel.h"
#include "state/LabState.h"
#include "state/NumericEntry.h"

namespace {

// The shortest decimal form that reads back as the same float: 0.1, not 0.100000001.
QString Shortest(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString Limit(double value) { return Shortest(static_cast<float>(value)); }

}  // namespace

QString TypeIntoField(ParameterPanel& panel, const std::string& name, const QString& text) {
  const NumericField* field = FindNumericField(name);
  NumericEdit* edit = panel.Field(name);
  QString typed = text;
  if (edit) {
    edit->setText(text);
    typed = edit->text();
  }
  // What the field edits is decided by the state before the commit.
  const std::optional<FieldSlot> slot = field ? TargetOf(*field, labState) : std::nullopt;
  panel.FieldExit(name);
  if (!slot) return {};

  // The value the text reads as, before the field's limits.
  double read = 0;
  try {
    read = field->parser == FieldParser::Integer ? double(ParseLeadingInt(typed))
                                                 : double(ParseReal(typed));
  } catch (const LabError&) {
    return {};  // refused: the commit has shown its error
  }
  const FieldSlot target = *slot;
  double used = 0;
  if (target.real != nullptr)
    used = labState.*(target.real);
  else if (target.integer != nullptr)
    used = labState.*(target.integer);
  const auto readAsStored = static_cast<float>(read);
  QStringList notes;
  if (typed != text)
    notes << QCoreApplication::translate("CommandLine", "в поле помещается %1 знаков, взято \"%2\"")
                 .arg(QString::number(edit->maxLength()), typed);
  if (readAsStored != static_cast<float>(used))
    notes << QCoreApplication::translate("CommandLine", "значение %1 вне пределов поля %2…%3")
                 .arg(Shortest(readAsStored), Limit(target.lower), Limit(target.upper));
  if (notes.isEmpty()) return {};
  return notes.join(QStringLiteral("; ")) +
         QCoreApplication::translate("CommandLine", "; использовано %1")
             .arg(Shortest(static_cast<float>(used)));
}
