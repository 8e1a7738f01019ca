/*
 * Turns Up/Down and the wheel on a numeric field into a change of its value. One event filter,
 * shared by the panel's numeric edits, finds the field by the edit's object name and asks for its
 * step in the current state. It then works out the start value, writes the new text and has the
 * panel commit it through FieldExit.
 */
#include "explore/LiveStep.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWheelEvent>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "core/ErrorDisplay.h"
#include "state/NumericEntry.h"
#include "panel/ParameterPanel.h"

namespace {

// Multiplies by ten until the step is whole, at most six times: 0.05 becomes 0.5, then 5, which
// gives 2. The tolerance absorbs binary rounding error.
int DecimalsOf(double step) {
  int decimals = 0;
  while (decimals < 6 && std::fabs(step - std::round(step)) > 1e-9) {
    step *= 10;
    ++decimals;
  }
  return decimals;
}

// Steps the fields of one panel on Up/Down and the wheel.
class StepFilter : public QObject {
 public:
  explicit StepFilter(ParameterPanel& panel) : QObject(&panel), panel_(panel) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* edit = qobject_cast<NumericEdit*>(watched);
    if (!edit) return false;
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) return false;
      Step(*edit, key->key() == Qt::Key_Up ? 1 : -1, key->modifiers() & Qt::ShiftModifier);
      return true;
    }
    if (event->type() == QEvent::Wheel) {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      // Shift may turn the wheel sideways; either direction counts.
      const QPoint angle = wheel->angleDelta();
      // Fine wheels and touchpads send parts of a notch (120), so the remainder is kept per field:
      // two events of 60 make one step.
      int& pending = wheelPending_[edit];
      pending += angle.y() != 0 ? angle.y() : angle.x();
      const bool tenfold = wheel->modifiers() & Qt::ShiftModifier;
      while (pending >= 120) {
        pending -= 120;
        Step(*edit, 1, tenfold);
      }
      while (pending <= -120) {
        pending += 120;
        Step(*edit, -1, tenfold);
      }
      return true;
    }
    return false;
  }

 private:
  void Step(NumericEdit& edit, int direction, bool tenfold) {
    const QByteArray name = edit.objectName().toLatin1();
    const NumericField* field = FindNumericField(std::string_view(name.data(), name.size()));
    if (!field) return;
    const double step = FieldStep(*field, labState);
    if (step == 0) return;  // the field edits nothing now
    RunGuarded([&] {
      const double current = StepStart(*field, edit.text(), labState);
      // The text must be set before FieldExit, which is given only the field's name.
      edit.setText(SteppedText(current, step, direction * (tenfold ? 10 : 1)));
      panel_.FieldExit(field->name);
    });
  }

  ParameterPanel& panel_;
  std::unordered_map<const NumericEdit*, int> wheelPending_;
};

}  // namespace

double FieldStep(const NumericField& field, const LabState& state) {
  const std::optional<FieldSlot> target = TargetOf(field, state);
  return target ? target->step : 0;
}

double StepStart(const NumericField& field, const QString& text, const LabState& state) {
  if (const std::optional<FieldSlot> target = TargetOf(field, state)) {
    if (target->real) {
      // The stored value can hold more than the text shows: 2.7 written back as an integer reads
      // "2", and the step still starts from 2.7.
      const float stored = state.*(target->real);
      const QString shown = field.writeBack == WriteBack::R5
                                ? FormatR5(stored)
                                : QString::number(static_cast<int64_t>(stored));
      if (shown == text) return stored;
    } else if (QString::number(state.*(target->integer)) == text) {
      return state.*(target->integer);
    }
  }
  return field.parser == FieldParser::Integer ? static_cast<double>(ParseLeadingInt(text))
                                              : static_cast<double>(ParseReal(text));
}

QString SteppedText(double current, double step, int steps) {
  const double q = current / step;
  // With step 0.1, one step up from 0.37 gives floor(3.75) + 1 = 4, so 0.4; from 0.398 it gives
  // floor(4.03) + 1 = 5, so 0.5, not a tiny move to 0.4.
  const double n = steps > 0 ? std::floor(q + 0.05) + steps : std::ceil(q - 0.05) + steps;
  const double value = n * step;
  if (std::fabs(value) < step / 2) return QStringLiteral("0");
  return QString::number(value, 'f', DecimalsOf(step));
}

void AddLiveStepping(ParameterPanel& panel) {
  // The panel is the filter's parent and deletes it.
  auto* filter = new StepFilter(panel);
  for (const NumericField& field : NumericFields())
    if (NumericEdit* edit = panel.Field(field.name)) edit->installEventFilter(filter);
}
