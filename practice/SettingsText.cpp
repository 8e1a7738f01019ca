/*
 * Turns a step's settings into one readable line by replaying them in order on a private copy of
 * the state. Selectors change that copy, and each later field is named by what it sets there.
 */
#include "practice/SettingsText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLocale>
#include <QRadioButton>
#include <QStringList>

#include "panel/ParameterPanel.h"
#include "panel/RadioGroup.h"
#include "state/NumericEntry.h"
#include "works/Registry.h"

// Radio captions lose their "&" shortcut marks. A control of another kind, or a missing button,
// falls through to the item's number.
QString SelectorItemText(const ParameterPanel& panel, std::string_view name, int item) {
  QWidget* control = panel.Control(name);
  if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->itemText(item);
  if (const auto* group = qobject_cast<const RadioGroup*>(control))
    if (const QRadioButton* b = group->Button(item)) return b->text().remove(QLatin1Char('&'));
  return QString::number(item);
}

QString DescribeSettings(const ParameterPanel& panel, const WorkRow* row,
                         const std::vector<StepSetting>& settings, LabState chosen) {
  QStringList parts;
  for (const StepSetting& s : settings) {
    const WorkSelector* selector = row ? FindSelector(*row, s.name) : nullptr;
    if (selector) {
      const int item = s.text.toInt();
      // Must run before the following fields are looked up, since TargetOf reads the choice from
      // this state.
      if (selector->choose) selector->choose(chosen, item);
      parts << QStringLiteral("%1: %2").arg(panel.SelectorCaption(s.name),
                                            SelectorItemText(panel, s.name, item));
      continue;
    }
    const NumericField* field = FindNumericField(s.name);
    if (!field) continue;
    // The field's own label, without a unit, stands when the state gives it no slot or the slot
    // has no meaning.
    QString name = FieldLabelText(*field), unit;
    if (const std::optional<FieldSlot> slot = TargetOf(*field, chosen))
      if (const ParameterMeaning* meaning = MeaningOf(*slot)) {
        name = QCoreApplication::translate("NumericField", meaning->name);
        unit = QCoreApplication::translate("NumericField", meaning->unit);
      }
    QString value = s.text;
    // Only the point is exchanged, so the digits stay as given: "1.5" becomes "1,5", not a rounded
    // number.
    value.replace(QLatin1Char('.'), QLocale().decimalPoint());
    parts << (unit.isEmpty() ? QStringLiteral("%1 = %2").arg(name, value)
                             : QStringLiteral("%1 = %2 %3").arg(name, value, unit));
  }
  return parts.join(QStringLiteral("; "));
}
