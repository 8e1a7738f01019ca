/*
 * Replays a list of settings on a copy of a state, as if they were entered in the panel. The work
 * is entered first, then each setting goes to a selector or, failing that, to a field. The first
 * setting that cannot be applied ends the run without a state.
 */
#include "works/StepState.h"

#include <QCoreApplication>

#include "core/ErrorDisplay.h"
#include "works/Registry.h"

namespace {

// Surrounding spaces are allowed, other text is not: " 3 " gives 3, while "3a" and an empty text
// give nothing.
std::optional<int> ItemNumber(const QString& text) {
  bool ok = false;
  const int item = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(item) : std::nullopt;
}

}  // namespace

std::optional<LabState> StateOfSettings(const WorkRow& row,
                                        const std::vector<StepSetting>& settings,
                                        const LabState& base, QString* error, int kind) {
  const auto fail = [error](const QString& text) {
    if (error) *error = text;
    return std::nullopt;
  };
  LabState state = base;
  // Must precede the settings, since entering writes to the state and could overwrite them.
  row.enter(state, row.number, kind);
  const std::vector<const NumericField*> fields = FieldsOf(row);
  for (const StepSetting& s : settings) {
    const QString what = QString::fromStdString(s.name) + QLatin1Char('=') + s.text;
    // Selectors are looked up first, so a name found here is never tried as a field.
    if (const WorkSelector* selector = FindSelector(row, s.name)) {
      const std::optional<int> item = ItemNumber(s.text);
      if (!item || *item < 0 || *item >= selector->items || !selector->choose)
        return fail(what + QStringLiteral(": ") +
                    QCoreApplication::translate("StepState", "такого пункта нет"));
      selector->choose(state, *item);
      continue;
    }
    const NumericField* field = nullptr;
    for (const NumericField* f : fields)
      if (f->name == s.name) field = f;
    if (!field)
      return fail(what + QStringLiteral(": ") +
                  QCoreApplication::translate("StepState", "такого параметра в работе нет"));
    try {
      // Edits the state as the earlier settings left it, so the order of the list matters.
      CommitFieldText(*field, s.text, state);
    } catch (const LabError& e) {
      return fail(what + QStringLiteral(": ") + e.Text());
    }
  }
  return state;
}
