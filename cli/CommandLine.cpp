#include "cli/CommandLine.h"

#include <QComboBox>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <cstdio>

#include "core/ErrorDisplay.h"
#include "core/UiServices.h"
#include "export/LabExport.h"
#include "export/LabRecord.h"
#include "state/LabState.h"
#include "panel/ParameterPanel.h"
#include "panel/RadioGroup.h"

namespace {

// Sizes outside these are refused: below, the cells have no room; above, one picture would
// take hundreds of megabytes.
constexpr int kMinWidth = 320, kMinHeight = 240;
constexpr int kMaxWidth = 8192, kMaxHeight = 8192;

std::optional<int> StrictInt(const QString& text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  if (!ok || text.trimmed() != text) return std::nullopt;
  return v;
}

// The step each work takes: (lowest, highest), or nothing for works without one.
std::optional<std::pair<int, int>> StepRange(int work) {
  if (work == 1) return std::pair{0, 13};
  if (work == 5) return std::pair{1, 15};
  return std::nullopt;
}

// Services for a run without a person: no questions, errors kept for the caller.
class CommandLineUi : public UiServices {
 public:
  CommandLineUi() { SetUi(this); }
  ~CommandLineUi() override { SetUi(nullptr); }
  bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
  void ShowMessage(QWidget*, const QString& text) override { errors << text; }
  void ShowError(const QString& text) override { errors << text; }
  std::optional<QString> AskSaveFileName(QWidget*, const QString&, const QString&,
                                         const QString&) override {
    return std::nullopt;
  }
  QImage GrabPrimaryScreen() override { return {}; }

  QStringList errors;
};

// Chooses item index of the named selector as a click would, running its change handler.
void Choose(ParameterPanel& p, const QString& name, int index) {
  const auto combo = [index](QComboBox* box) {
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(index);
  };
  if (name == QLatin1String("cb_Type1")) {
    combo(p.cb_Type1);
    p.cb_Type1Change();
  } else if (name == QLatin1String("cb_Type2")) {
    combo(p.cb_Type2);
    p.cb_Type2Change();
  } else if (name == QLatin1String("cb_Type4")) {
    combo(p.cb_Type4);
    p.cb_Type4Change();
  } else if (name == QLatin1String("frType")) {
    p.frType->SetItemIndex(index);
    p.frTypeClick();
  } else if (name == QLatin1String("frModulation")) {
    p.frModulation->SetItemIndex(index);
    p.frModulationClick();
  } else if (name == QLatin1String("frForm")) {
    p.frForm->SetItemIndex(index);
    p.frFormClick();
  }
}

int SelectorCount(const QString& name) {
  // The kinds of works 1, 2 and 5 and the three radio groups of works 3 and 4.
  if (name == QLatin1String("cb_Type1")) return 3;
  if (name == QLatin1String("cb_Type2")) return 4;
  if (name == QLatin1String("cb_Type4")) return 8;
  if (name == QLatin1String("frType")) return 2;
  return 4;  // frModulation, frForm
}

QString CheckOptions(const CommandLine& o) {
  if (!o.work && (!o.sets.empty() || o.step)) return QStringLiteral("--set and --step need --work");
  if (!o.work && !o.exports.isEmpty()) return QStringLiteral("--export needs --work");
  const int work = o.work.value_or(0);
  const QStringList fields = FieldNamesOf(work), selectors = SelectorNamesOf(work);
  for (const auto& [name, value] : o.sets) {
    if (selectors.contains(name)) {
      const std::optional<int> item = StrictInt(value);
      const int count = SelectorCount(name);
      if (!item || *item < 0 || *item >= count)
        return QStringLiteral("--set %1=%2: the item must be a number from 0 to %3")
            .arg(name, value)
            .arg(count - 1);
    } else if (!fields.contains(name)) {
      return QStringLiteral("--set: work %1 has no field \"%2\"; its names are: %3")
          .arg(work)
          .arg(name, (fields + selectors).join(QStringLiteral(", ")));
    }
  }
  if (o.step) {
    const auto range = StepRange(work);
    if (!range) return QStringLiteral("--step: work %1 has no step (works 1 and 5 have)").arg(work);
    if (*o.step < range->first || *o.step > range->second)
      return QStringLiteral("--step %1: work %2 takes a step from %3 to %4")
          .arg(*o.step)
          .arg(work)
          .arg(range->first)
          .arg(range->second);
  }
  for (const QString& file : o.exports) {
    if (!ExportFormatOf(file))
      return QStringLiteral("--export %1: the extension must be one of %2")
          .arg(file, ExportExtensions().join(QStringLiteral(", ")));
    const QString reason = UnwritableReason(file);
    if (!reason.isEmpty()) return QStringLiteral("--export: ") + reason;
  }
  return {};
}

}  // namespace

bool WantsHeadless(const QStringList& arguments) {
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  return parsed.action != ParsedCommandLine::Action::Run || !parsed.options.exports.isEmpty();
}

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
  ParsedCommandLine out;
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Лабораторные работы по сигналам. With --export the files are written "
                     "without a window."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption work(QStringLiteral("work"), QStringLiteral("Enter work N (1-5)."),
                                QStringLiteral("N"));
  const QCommandLineOption set(
      QStringLiteral("set"),
      QStringLiteral("Commit field NAME (txt_E1, txt_N45, ...) as if VALUE were typed, or choose "
                     "item VALUE of a selector (cb_Type1, frForm, ...). Repeatable, in order."),
      QStringLiteral("NAME=VALUE"));
  const QCommandLineOption step(
      QStringLiteral("step"),
      QStringLiteral("Work 1: synthesis position 0-13; work 5: harmonic 1-15."),
      QStringLiteral("K"));
  const QCommandLineOption size(QStringLiteral("size"),
                                QStringLiteral("Drawing size, default 1920x1080."),
                                QStringLiteral("WxH"));
  const QCommandLineOption exportFile(
      QStringLiteral("export"),
      QStringLiteral("Write FILE (png, svg, pdf, csv, json, jpg by extension) and exit; "
                     "repeatable."),
      QStringLiteral("FILE"));
  parser.addOptions({work, set, step, size, exportFile});

  const auto fail = [&out](const QString& text) {
    out.action = ParsedCommandLine::Action::Error;
    out.text = text;
    return out;
  };
  if (!parser.parse(arguments)) return fail(parser.errorText());
  if (parser.isSet(help)) {
    out.action = ParsedCommandLine::Action::Help;
    out.text = parser.helpText();
    return out;
  }
  if (parser.isSet(version)) {
    out.action = ParsedCommandLine::Action::Version;
    out.text = QStringLiteral("signallab " SIGNALLAB_VERSION);
    return out;
  }
  if (!parser.positionalArguments().isEmpty())
    return fail(QStringLiteral("Unexpected argument '%1'").arg(parser.positionalArguments()[0]));

  CommandLine& o = out.options;
  if (parser.isSet(work)) {
    const std::optional<int> n = StrictInt(parser.value(work));
    if (!n || *n < 1 || *n > 5)
      return fail(QStringLiteral("--work %1: the work must be 1 to 5").arg(parser.value(work)));
    o.work = n;
  }
  for (const QString& s : parser.values(set)) {
    const qsizetype eq = s.indexOf(QLatin1Char('='));
    if (eq <= 0) return fail(QStringLiteral("--set %1: expected NAME=VALUE").arg(s));
    o.sets.emplace_back(s.left(eq), s.mid(eq + 1));
  }
  if (parser.isSet(step)) {
    const std::optional<int> k = StrictInt(parser.value(step));
    if (!k)
      return fail(QStringLiteral("--step %1: expected a whole number").arg(parser.value(step)));
    o.step = k;
  }
  if (parser.isSet(size)) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,6})x(\\d{1,6})$"));
    const QRegularExpressionMatch m = form.match(parser.value(size));
    const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (!m.hasMatch() || w < kMinWidth || h < kMinHeight || w > kMaxWidth || h > kMaxHeight)
      return fail(QStringLiteral("--size %1: expected WxH from %2x%3 to %4x%5")
                      .arg(parser.value(size))
                      .arg(kMinWidth)
                      .arg(kMinHeight)
                      .arg(kMaxWidth)
                      .arg(kMaxHeight));
    o.size = QSize(w, h);
  }
  o.exports = parser.values(exportFile);
  const QString problem = CheckOptions(o);
  if (!problem.isEmpty()) return fail(problem);
  return out;
}

QString ApplyCommandLine(CommandTarget& target, const CommandLine& o) {
  if (!o.work) return {};
  CommandLineUi ui;
  target.EnterWork(*o.work);
  ParameterPanel& panel = target.SignalPanel();
  const QStringList selectors = SelectorNamesOf(*o.work);
  for (const auto& [name, value] : o.sets) {
    if (selectors.contains(name)) {
      RunGuarded([&] { Choose(panel, name, *StrictInt(value)); });
    } else {
      const std::string key = name.toStdString();
      if (NumericEdit* edit = panel.Field(key)) edit->setText(value);
      panel.FieldExit(key);
    }
    if (!ui.errors.isEmpty())
      return QStringLiteral("--set %1=%2: %3").arg(name, value, ui.errors.first());
  }
  if (o.step) {
    if (*o.work == 1)
      target.SetSynthesisStep(*o.step);
    else
      panel.sb_Step4->setValue(*o.step);
    if (!ui.errors.isEmpty()) return QStringLiteral("--step: ") + ui.errors.first();
  }
  return {};
}

int RunExports(const CommandLine& o, CommandTarget& target) {
  const QString problem = ApplyCommandLine(target, o);
  if (!problem.isEmpty()) {
    std::fprintf(stderr, "signallab: %s\n", qPrintable(problem));
    return kBadInputExitCode;
  }
  // The drawing fills the whole size: the panel is a window control, not part of the picture.
  if (labState.panelShown) target.TogglePanel();
  ApplyClientLayout(labState, o.size.width(), o.size.height());
  const ExportView view{o.size.width(), o.size.height(), 1.0, target.DrawingFont()};
  for (const QString& file : o.exports) {
    try {
      ExportLab(file, *ExportFormatOf(file), view);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "signallab: %s\n", e.what());
      return 1;
    }
  }
  return 0;
}
