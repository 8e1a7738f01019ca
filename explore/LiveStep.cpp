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

// One row per field, and for fields that edit one of several parameters one row per target.
struct StepRow {
  std::string_view field;
  float LabState::*target;  // nullptr: whatever the field edits
  double step;
};

constexpr StepRow kSteps[] = {
    // Work 1: volts, the pulse width in ms, the phase in degrees.
    {"txt_E1", nullptr, 0.1},
    {"txt_ti1", &LabState::pulseWidthTi, 0.1},
    {"txt_ti1", &LabState::startPhase, 5},
    // Work 2.
    {"txt_E2", nullptr, 0.1},
    {"txt_ti2", &LabState::pulseWidthTi, 0.01},
    {"txt_ti2", &LabState::startPhase, 5},
    {"txt_N", nullptr, 1},
    {"txt_fpp", nullptr, 1},
    {"txt_tz", nullptr, 0.01},
    // Works 3 and 4: the modulating oscillation ...
    {"txt_A1", &LabState::lfAmplitude, 0.1},
    {"txt_A1", &LabState::phaseDeviation, 5},
    {"txt_A1", &LabState::freqDeviation, 1},
    {"txt_w1", nullptr, 0.5},
    {"txt_f1", nullptr, 5},
    {"txt_t1", nullptr, 0.05},
    // ... and the carrier.
    {"txt_A2", nullptr, 0.1},
    {"txt_w2", nullptr, 5},
    {"txt_f2", nullptr, 5},
    {"txt_os2", nullptr, 0.1},
    // Work 5: amplitudes in volts, delays and widths in fractions of the period.
    {"txt_E41", nullptr, 0.1},
    {"txt_tz41", nullptr, 0.05},
    {"txt_U041", nullptr, 0.1},
    {"txt_E42", nullptr, 0.1},
    {"txt_Q42", nullptr, 0.5},
    {"txt_tz42", nullptr, 0.05},
    {"txt_U042", nullptr, 0.1},
    {"txt_E43", nullptr, 0.1},
    {"txt_tz43", nullptr, 0.05},
    {"txt_ti43", nullptr, 0.05},
    {"txt_U043", nullptr, 0.1},
    {"txt_E44", nullptr, 0.1},
    {"txt_tz44", nullptr, 0.05},
    {"txt_ti44", nullptr, 0.05},
    {"txt_U044", nullptr, 0.1},
    {"txt_E45", nullptr, 0.1},
    {"txt_N45", nullptr, 1},
    {"txt_tz45", nullptr, 0.05},
    {"txt_U045", nullptr, 0.1},
    {"txt_E46", nullptr, 0.1},
    {"txt_M46", nullptr, 0.1},
    {"txt_r46", nullptr, 1},
    {"txt_E47", nullptr, 0.1},
    {"txt_r47", nullptr, 1},
    {"txt_E48", nullptr, 0.1},
    {"txt_m48", nullptr, 0.1},
};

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
  if (!target) return 0;
  for (const StepRow& row : kSteps)
    if (row.field == field.name && (!row.target || row.target == target->real)) return row.step;
  return 1;
}

double StepStart(const NumericField& field, const QString& text, const LabState& state) {
  if (const std::optional<FieldSlot> target = TargetOf(field, state)) {
    if (target->real) {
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
  const double n = steps > 0 ? std::floor(q + 0.05) + steps : std::ceil(q - 0.05) + steps;
  const double value = n * step;
  if (std::fabs(value) < step / 2) return QStringLiteral("0");
  return QString::number(value, 'f', DecimalsOf(step));
}

void AddLiveStepping(ParameterPanel& panel) {
  auto* filter = new StepFilter(panel);
  for (const NumericField& field : NumericFields())
    if (NumericEdit* edit = panel.Field(field.name)) edit->installEventFilter(filter);
}
