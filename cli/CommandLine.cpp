/*
 * Turns the program's arguments into a checked set of options and carries them out on a work.
 * CheckRawArguments looks at the bare bytes, without an application object; ParseCommandLine then
 * fills the options one by one and ends with CheckOptions, which judges them together.
 * ApplyCommandLine enters the work and commits loaded values, then --set values, then the step,
 * and RunExports builds on it to render files in memory and write them at the end. Checks report a
 * problem as text, with an empty string for success. The apply and export code dereferences
 * optionals and lookups on the strength of the earlier checks, so the two sides must change
 * together.
 */
#include "cli/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "cli/JournalCommands.h"
#include "cli/TypedEntry.h"
#include "core/ErrorDisplay.h"
#include "core/FileReplace.h"
#include "core/UiServices.h"
#include "export/LabExport.h"
#include "export/LabRecord.h"
#include "export/Protocol.h"
#include "export/RecordReader.h"
#include "panel/ParameterPanel.h"
#include "practice/Handout.h"
#include "state/LabState.h"
#include "works/Registry.h"
#include "works/Variant.h"

namespace {

// Sizes outside these are refused: below, the cells have no room; above, one picture would
// take hundreds of megabytes.
constexpr int kMinWidth = 320, kMinHeight = 240;
constexpr int kMaxWidth = 8192, kMaxHeight = 8192;

// toInt fails on empty text, on trailing letters and on overflow, but it tolerates spaces around
// the number; the comparison with the trimmed text refuses those too. "5" gives 5, while " 5" and
// "99999999999" give nothing.
std::optional<int> StrictInt(const QString& text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  if (!ok || text.trimmed() != text) return std::nullopt;
  return v;
}

// The step a work takes: (lowest, highest), or nothing for works without one.
std::optional<std::pair<int, int>> StepRange(int work) {
  // An unknown work number ends up in the same case as a work without a step, so the caller need
  // not look the work up first.
  const WorkRow* row = FindWork(work);
  if (!row || row->step.control == WorkStep::Control::None) return std::nullopt;
  return std::pair{row->step.lowest, row->step.highest};
}

// The lowest and highest work number.
std::pair<int, int> WorkNumbers() {
  // Zero in the first place means that no row has been seen yet, so works have to be numbered from
  // 1 up. For rows 3, 1, 5 the pair goes (3, 3), (1, 3), (1, 5); with no rows it stays (0, 0).
  std::pair<int, int> range{0, 0};
  for (const WorkRow& row : Works()) {
    if (range.first == 0 || row.number < range.first) range.first = row.number;
    range.second = std::max(range.second, row.number);
  }
  return range;
}

// The works that take a step, "1, 5", and what their steps are, for the help.
QString WorksWithSteps() {
  // CheckOptions puts this list into its refusal of --step, so that a user who named a work
  // without a step sees which ones have it.
  QStringList numbers;
  for (const WorkRow& row : Works())
    if (row.step.control != WorkStep::Control::None) numbers << QString::number(row.number);
  return numbers.join(QStringLiteral(", "));
}
// The name of a step is translated in the "Works" context, apart from the sentence around it, so
// both contexts need an entry. The four strings go into one arg call, which replaces the markers
// in a single pass: a percent sign inside a translated name is not taken for a marker.
QString StepsHelp() {
  QStringList steps;
  for (const WorkRow& row : Works())
    if (row.step.control != WorkStep::Control::None)
      steps << QCoreApplication::translate("CommandLine", "работа %1: %2 %3-%4")
                   .arg(QString::number(row.number),
                        QCoreApplication::translate("Works", row.step.what),
                        QString::number(row.step.lowest), QString::number(row.step.highest));
  return QCoreApplication::translate("CommandLine", "Шаг работы: %1.")
      .arg(steps.join(QStringLiteral("; ")));
}

// Services for a run without a person: no questions, errors kept for the caller. The services
// in place before come back afterwards.
class CommandLineUi : public UiServices {
 public:
  // The services in place are read in the initializer, before SetUi replaces them in the body; the
  // other way round the object would remember itself and the destructor would restore nothing.
  CommandLineUi() : previous_(&Ui()) { SetUi(this); }
  ~CommandLineUi() override { SetUi(previous_); }
  // With nobody to answer, a question counts as declined.
  bool AskYesNo(QWidget*, const QString&, const QString&) override { return false; }
  // Plain messages are kept together with errors, so either kind makes ApplyCommandLine stop at
  // the value that caused it.
  void ShowMessage(QWidget*, const QString& text) override { errors << text; }
  void ShowError(const QString& text) override { errors << text; }
  // No name is the answer here, since there is nobody to choose one.
  std::optional<QString> AskSaveFileName(QWidget*, const QString&, const QString&,
                                         const QString&) override {
    return std::nullopt;
  }
  QImage GrabPrimaryScreen() override { return {}; }

  // Nothing empties this list. ApplyCommandLine looks at it after each value and returns at the
  // first entry, which is how an error gets tied to the value that raised it.
  QStringList errors;

 private:
  // Not owned; it has to outlive this object, because the destructor hands it back to SetUi.
  UiServices* previous_;
};

// How many items the named selector of the work offers.
int SelectorCount(int work, const QString& name) {
  // An unknown work or selector gives 0, and with a count of 0 the range check in CheckOptions
  // accepts no item number at all.
  const WorkRow* row = FindWork(work);
  const WorkSelector* selector = row ? FindSelector(*row, name.toStdString()) : nullptr;
  return selector ? selector->items : 0;
}

// --variant, --variants and --export-dir: what they need besides their own values.
QString CheckVariantOptions(const CommandLine& o) {
  // QT_TRANSLATE_NOOP only marks a literal for the translation tools; the lookup itself happens
  // here, when the message is needed.
  const auto say = [](const char* text) {
    return QCoreApplication::translate("CommandLine", text);
  };
  // ParseCommandLine stores the work read by --load in the same field, so this one test covers
  // both options.
  if (o.variant && !o.work)
    return say(QT_TRANSLATE_NOOP(
        "CommandLine", "Параметр --variant действует только вместе с --work или --load."));
  // True when exactly one of the two is given. With --variants alone it compares true with false
  // and refuses; with neither it compares false with false and passes. An empty --export-dir value
  // counts as not given.
  if (o.variants.has_value() != !o.exportDir.isEmpty())
    return say(
        QT_TRANSLATE_NOOP("CommandLine", "Параметры --variants и --export-dir задаются вместе."));
  if (!o.variants) return {};
  if (!o.work)
    return say(
        QT_TRANSLATE_NOOP("CommandLine", "Параметр --variants действует только вместе с --work."));
  // RunExports dereferences the same lookup when it makes the teacher's files, and relies on this
  // check having passed.
  const WorkRow* row = FindWork(*o.work);
  if (!row || !row->assignment)
    return say(QT_TRANSLATE_NOOP("CommandLine", "--variants: у работы %1 нет задания по шагам."))
        .arg(*o.work);
  // The folder has to exist already: a wrong path is refused here, before a work is entered or
  // anything is rendered.
  const QFileInfo dir(o.exportDir);
  if (!dir.isDir())
    return say(QT_TRANSLATE_NOOP("CommandLine", "--export-dir %1: такой папки нет."))
        .arg(o.exportDir);
  if (!dir.isWritable())
    return say(QT_TRANSLATE_NOOP("CommandLine", "--export-dir %1: в эту папку нельзя записывать."))
        .arg(o.exportDir);
  return {};
}

// Returns the first problem found, or an empty string. It has to run after all options are read,
// because the work may come from --load and because each check needs the values of several
// options. The tests for a missing work come first, as the later ones look up the fields and the
// step of that work.
QString CheckOptions(const CommandLine& o) {
  if (!o.work && (!o.sets.empty() || o.step))
    return QCoreApplication::translate(
        "CommandLine", "Параметры --set и --step действуют только вместе с --work или --load.");
  if (!o.work && !o.exports.isEmpty())
    return QCoreApplication::translate(
        "CommandLine", "Параметр --export действует только вместе с --work или --load.");
  if (!o.work && !o.protocol.isEmpty())
    return QCoreApplication::translate(
        "CommandLine", "Параметр --protocol действует только вместе с --work или --load.");
  // Both names arrive trimmed, so a value made of spaces counts as not given and is not refused
  // here.
  if (o.protocol.isEmpty() && (!o.student.isEmpty() || !o.group.isEmpty()))
    return QCoreApplication::translate(
        "CommandLine", "Параметры --student и --group действуют только вместе с --protocol.");
  const QString variantProblem = CheckVariantOptions(o);
  if (!variantProblem.isEmpty()) return variantProblem;
  // Zero stands for no work. The checks above have by then ensured that there are no --set values
  // and no step, so the loop and the step check below have nothing to do in that case.
  const int work = o.work.value_or(0);
  const QStringList fields = FieldNamesOf(work), selectors = SelectorNamesOf(work);
  // Selector items are checked in full here, but for a text field only the name is: its value is
  // judged when ApplyCommandLine types it into the panel.
  for (const auto& [name, value] : o.sets) {
    if (selectors.contains(name)) {
      const std::optional<int> item = StrictInt(value);
      const int count = SelectorCount(work, name);
      // With 4 items the numbers 0 to 3 pass, while "4", "-1" and "x" are refused. ApplyOne later
      // dereferences StrictInt for the same value and depends on this.
      if (!item || *item < 0 || *item >= count)
        return QCoreApplication::translate(
                   "CommandLine", "--set %1=%2: номер пункта должен быть числом от 0 до %3.")
            .arg(name, value, QString::number(count - 1));
    } else if (!fields.contains(name)) {
      // The calls fill the markers from the lowest number up: the work takes %1, then the two
      // strings take %2 and %3 together, so a percent sign in the user's name cannot shift the
      // list.
      return QCoreApplication::translate("CommandLine",
                                         "--set: в работе %1 нет поля \"%2\"; её поля: %3.")
          .arg(work)
          .arg(name, (fields + selectors).join(QStringLiteral(", ")));
    }
  }
  if (o.step) {
    // A value here also guarantees that the work's row exists, which ApplyCommandLine uses without
    // a test when it sets the step.
    const auto range = StepRange(work);
    if (!range)
      return QCoreApplication::translate("CommandLine",
                                         "--step: в работе %1 нет шага (он есть в работах %2).")
          .arg(QString::number(work), WorksWithSteps());
    if (*o.step < range->first || *o.step > range->second)
      return QCoreApplication::translate("CommandLine",
                                         "--step %1: работа %2 принимает шаг от %3 до %4.")
          .arg(*o.step)
          .arg(work)
          .arg(range->first)
          .arg(range->second);
  }
  // RunExports dereferences ExportFormatOf for each of these files, so an unknown extension must
  // be refused here. Testing the targets now also reports a bad path before time is spent on
  // rendering.
  for (const QString& file : o.exports) {
    if (!ExportFormatOf(file))
      return QCoreApplication::translate("CommandLine",
                                         "--export %1: расширение должно быть одним из: %2.")
          .arg(file, ExportExtensions().join(QStringLiteral(", ")));
    const QString reason = UnwritableReason(file);
    if (!reason.isEmpty()) return QStringLiteral("--export: ") + reason;
  }
  if (!o.protocol.isEmpty()) {
    // The suffix is what follows the last dot, in either case: "report.v2.PDF" passes,
    // "report.pdf.txt" does not.
    if (QFileInfo(o.protocol).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
      return QCoreApplication::translate("CommandLine",
                                         "--protocol %1: протокол записывается в файл .pdf.")
          .arg(o.protocol);
    const QString reason = UnwritableReason(o.protocol);
    if (!reason.isEmpty()) return QStringLiteral("--protocol: ") + reason;
  }
  return CheckJournalOptions(o);
}

// "\\x1B" for 0x1B.
QString HexEscape(unsigned value) {
  // The padding keeps two digits for small values: 7 becomes "7", then "07", and is shown as \x07.
  return QStringLiteral("\\x") +
         QString::number(value, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// The length of the valid UTF-8 sequence at the start of the bytes, or 0 when they start with
// none (a stray continuation byte, an overlong form, a surrogate, a value above U+10FFFF, a
// sequence cut short).
int Utf8SequenceLength(std::string_view bytes) {
  // The bytes must not be empty, since the lead byte is read at once. The cast matters where char
  // is signed: 0xC2 would otherwise be negative and miss the ranges below.
  const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = at(0);
  int length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only start an overlong form of a value below
  // 0x80, which fits in one byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After 0xE0 a second byte below 0xA0 would encode a value under 0x800, which belongs in two
    // bytes.
    if (lead == 0xE0) low = 0xA0;
    // After 0xED a second byte from 0xA0 up would encode U+D800 to U+DFFF, the surrogates.
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // After 0xF0 a second byte below 0x90 would encode a value under 0x10000, which belongs in
    // three bytes.
    if (lead == 0xF0) low = 0x90;
    // 0xF4 0x8F leads up to U+10FFFF; a second byte of 0x90 would already be U+110000.
    if (lead == 0xF4) high = 0x8F;
  } else {
    // What is left is 0x80 to 0xC1 and 0xF5 to 0xFF, none of which can start a sequence.
    return 0;
  }
  // This has to come before the reads of the following bytes, which would run past the end when
  // the text stops in mid-sequence.
  if (bytes.size() < static_cast<std::size_t>(length)) return 0;
  if (at(1) < low || at(1) > high) return 0;
  for (int i = 2; i < length; ++i)
    if (at(i) < 0x80 || at(i) > 0xBF) return 0;
  // For E2 82 AC the lead sets the length to 3 and keeps the range 80 to BF; 82 and AC both lie in
  // it, so the result is 3.
  return length;
}

// The bytes as text, with each byte of an invalid sequence written as \xHH; nothing when the
// bytes are valid UTF-8.
std::optional<QString> ShowInvalidUtf8(std::string_view bytes) {
  QString shown;
  bool invalid = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const int length = Utf8SequenceLength(bytes.substr(i));
    if (length == 0) {
      // Just one byte is consumed, so reading picks up again at the next byte and valid text after
      // the damage stays legible. For a text ending in E2 82, first E2 is shown as \xE2, then the
      // stray 82 as \x82.
      shown += HexEscape(static_cast<unsigned char>(bytes[i]));
      invalid = true;
      ++i;
    } else {
      shown += QString::fromUtf8(bytes.data() + i, length);
      i += length;
    }
  }
  return invalid ? std::optional(shown) : std::nullopt;
}

// The folders Qt looks in for platform plugins, as far as they are known before it starts.
QStringList PlatformPluginFolders(int argc, const char* const* argv) {
  // Reads the arguments and the environment itself, so it can run without an application object.
  // The order is not a ranking: PlatformsIn merges what it finds in all the folders.
  QStringList folders;
  // The loop stops one short of the end because the option's value is read from the next argument;
  // an option in last place has no value and is passed over.
  for (int i = 1; i + 1 < argc; ++i)
    if (argv[i] == std::string_view("-platformpluginpath") ||
        argv[i] == std::string_view("--platformpluginpath"))
      folders << QFile::decodeName(argv[i + 1]);
  // This variable, like the option above, names the platform folder itself, whereas QT_PLUGIN_PATH
  // and Qt's own plugin path name its parent and need "/platforms" added.
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
    folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  for (const QString& path :
       qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
    folders << path + QStringLiteral("/platforms");
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  // Qt also looks beside the program.
  const QFileInfo self(QStringLiteral("/proc/self/exe"));
  folders << QFileInfo(self.symLinkTarget()).absolutePath() + QStringLiteral("/platforms");
  return folders;
}

// Collects the platform names that the plugins in these folders declare, each once whatever its
// case. A folder that does not exist lists no files and so adds nothing.
QStringList PlatformsIn(const QStringList& folders) {
  QStringList names;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      if (!QLibrary::isLibrary(file)) continue;
      // The names come from the metadata built into the plugin file, which Qt can read without
      // loading the plugin. One plugin may declare several keys.
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
      for (const QJsonValue& key : meta.value(QStringLiteral("MetaData"))
                                       .toObject()
                                       .value(QStringLiteral("Keys"))
                                       .toArray())
        if (!names.contains(key.toString(), Qt::CaseInsensitive)) names << key.toString();
    }
  }
  return names;
}

}  // namespace

// Passes an argument list holding just a program name, so the result reflects the environment and
// the installation but no -platformpluginpath option.
QStringList InstalledPlatforms() {
  const char* none[] = {"signallab"};
  return PlatformsIn(PlatformPluginFolders(1, none));
}

// Works on the raw bytes because converting them to QString would replace invalid ones and hide
// what was typed. The platform is checked here as well, since Qt ends the program while starting
// up if it cannot load the one asked for. An empty result means the arguments may go on to Qt.
QString CheckRawArguments(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    if (const std::optional<QString> shown = ShowInvalidUtf8(argv[i]))
      return QCoreApplication::translate("CommandLine",
                                         "Аргумент \"%1\" не является допустимым текстом UTF-8.")
          .arg(*shown);
  }
  // Runs after the loop above has passed all arguments, so the conversions from UTF-8 here lose
  // nothing.
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view option(argv[i]);
    if (option != "-platform" && option != "--platform") continue;
    const QString value = QString::fromUtf8(argv[i + 1]);
    const QStringList installed = PlatformsIn(PlatformPluginFolders(argc, argv));
    if (installed.isEmpty()) return {};  // nothing to judge by: Qt decides
    // "name:options", or several names tried in turn separated by ";".
    bool found = false;
    // One installed name is enough: "wayland;xcb" passes if either is there. The part after the
    // first colon holds options and is cut off, so "xcb:name=value" is looked up as "xcb". An
    // empty value has no entries and is refused.
    for (const QString& entry : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
      found =
          found || installed.contains(entry.section(QLatin1Char(':'), 0, 0), Qt::CaseInsensitive);
    if (!found)
      return QCoreApplication::translate("CommandLine",
                                         "%1 %2: такой платформы нет; установлены: %3.")
          .arg(QString::fromUtf8(option), value, installed.join(QStringLiteral(", ")));
  }
  return {};
}

// Keeps a message on one line and stops control characters in a file name or value from acting on
// the terminal. Backslashes pass unchanged, so the result is meant for reading and cannot be
// turned back reliably.
QString EscapeControls(const QString& text) {
  QString out;
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // The three common controls get their short names first; the range test further down would
    // otherwise show them as hex. U+2028 and U+2029 lie outside that range but also break lines,
    // hence their own case.
    if (u == u'\n')
      out += QStringLiteral("\\n");
    else if (u == u'\r')
      out += QStringLiteral("\\r");
    else if (u == u'\t')
      out += QStringLiteral("\\t");
    else if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
      out += HexEscape(u);
    else if (u == 0x2028 || u == 0x2029)
      out += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
    else
      out += c;
  }
  return out;
}

void PrintCommandLineError(const QString& text) {
  // The text goes in as an argument and not as the format, so a percent sign in it is printed as
  // it is. The temporary byte array lives until the call has finished.
  std::fprintf(stderr, "signallab: %s\n", EscapeControls(text).toUtf8().constData());
}

void PrintCommandLineWarning(const QString& text) {
  // The result carries both prefixes, first the program name and then the word for a warning.
  PrintCommandLineError(QCoreApplication::translate("CommandLine", "предупреждение: %1").arg(text));
}

// Help, version and error results need no window, and neither do the options that write or check
// files.
bool WantsHeadless(const QStringList& arguments) {
  // This is the complete parse, so a --load file is read and the output paths are tested here too;
  // the result is then dropped, and the caller gets no error text from this call.
  const ParsedCommandLine parsed = ParseCommandLine(arguments);
  return parsed.action != ParsedCommandLine::Action::Run || !parsed.options.exports.isEmpty() ||
         !parsed.options.protocol.isEmpty() || parsed.options.variants.has_value() ||
         !parsed.options.solution.isEmpty() || !parsed.options.check.isEmpty();
}

// Finds the language without a parser, because describing the options already translates their
// help texts. The value is not judged here: ParseCommandLine refuses anything but ru and en. If
// the option is repeated the last one counts, as with the parser's own value().
QString LanguageArgument(const QStringList& arguments) {
  QString value;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--")) break;
    // Stepping over the value keeps it from being read as an option itself. When --lang is the
    // last argument it has no value and is ignored.
    if (a == QLatin1String("--lang") && i + 1 < arguments.size())
      value = arguments[++i];
    else if (a.startsWith(QLatin1String("--lang=")))
      value = a.section(QLatin1Char('='), 1);
  }
  return value;
}

namespace {

// The options of the program, added to the parser in the order the help lists them.
struct Options {
  // The order of these fields is a contract: DescribeOptions fills them by position and
  // ParseCommandLine unpacks them by position. They share one type, so the compiler will not
  // notice two that are swapped.
  QCommandLineOption help, version, language, work, load, set, step, size, exportFile, protocol,
      student, group, variant, variants, exportDir, solution, check, key;
};

// Adds all options to the parser and returns them for later lookups. The texts are translated
// during this call, so the language has to be in effect before it.
Options DescribeOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine",
                                  "Лабораторные работы по сигналам. С параметром --export файлы "
                                  "записываются без окна."));
  // This also registers --help-all, for which no option object is returned; ParseCommandLine
  // therefore asks for that one by name.
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const std::pair<int, int> works = WorkNumbers();
  const QCommandLineOption work(
      QStringLiteral("work"),
      QCoreApplication::translate("CommandLine", "Открыть работу N (%1-%2).")
          .arg(QString::number(works.first), QString::number(works.second)),
      QStringLiteral("N"));
  const QCommandLineOption load(
      QStringLiteral("load"),
      QCoreApplication::translate("CommandLine",
                                  "Открыть работу и её параметры из ФАЙЛА JSON, записанного "
                                  "экспортом (как «Открыть…» в меню)."),
      QCoreApplication::translate("CommandLine", "ФАЙЛ"));
  const QCommandLineOption set(
      QStringLiteral("set"),
      QCoreApplication::translate(
          "CommandLine",
          "Ввести в поле ИМЯ (txt_E1, txt_N45, ...) ЗНАЧЕНИЕ, как если бы его набрали, или выбрать "
          "пункт номер ЗНАЧЕНИЕ списка (cb_Type1, frForm, ...). Можно повторять; применяется по "
          "порядку."),
      QCoreApplication::translate("CommandLine", "ИМЯ=ЗНАЧЕНИЕ"));
  const QCommandLineOption step(QStringLiteral("step"), StepsHelp(), QStringLiteral("K"));
  const QCommandLineOption size(
      QStringLiteral("size"),
      QCoreApplication::translate("CommandLine", "Размер рисунка, по умолчанию 1920x1080."),
      QCoreApplication::translate("CommandLine", "ШxВ"));
  // Named differently from the option because "export" is a C++ keyword.
  const QCommandLineOption exportFile(
      QStringLiteral("export"),
      QCoreApplication::translate("CommandLine",
                                  "Записать ФАЙЛ (png, svg, pdf, csv, json, jpg по расширению) и "
                                  "завершиться; можно повторять."),
      QCoreApplication::translate("CommandLine", "ФАЙЛ"));
  const QCommandLineOption language(
      QStringLiteral("lang"),
      QCoreApplication::translate("CommandLine",
                                  "Язык интерфейса, рисунков и протоколов в этом запуске: ru или "
                                  "en (по умолчанию тот, что выбран в меню, сначала ru)."),
      QCoreApplication::translate("CommandLine", "ЯЗЫК"));
  const QCommandLineOption protocol(
      QStringLiteral("protocol"),
      QCoreApplication::translate("CommandLine",
                                  "Записать протокол работы в ФАЙЛ.pdf и завершиться."),
      QCoreApplication::translate("CommandLine", "ФАЙЛ"));
  const QCommandLineOption student(QStringLiteral("student"),
                                   QCoreApplication::translate("CommandLine", "ФИО в протоколе."),
                                   QCoreApplication::translate("CommandLine", "ФИО"));
  const QCommandLineOption group(QStringLiteral("group"),
                                 QCoreApplication::translate("CommandLine", "Группа в протоколе."),
                                 QCoreApplication::translate("CommandLine", "ГРУППА"));
  const QCommandLineOption variant(
      QStringLiteral("variant"),
      QCoreApplication::translate("CommandLine",
                                  "Вариант задания N (%1-%2; 0 - числа самого задания) в панели "
                                  "«Ход работы».")
          .arg(kFirstVariant)
          .arg(kLastVariant),
      QStringLiteral("N"));
  const QCommandLineOption variants(
      QStringLiteral("variants"),
      QCoreApplication::translate("CommandLine",
                                  "Для преподавателя: записать в папку --export-dir задания "
                                  "вариантов А-Б (или одного) в PDF и ключ ответов (CSV и JSON) "
                                  "и завершиться."),
      QCoreApplication::translate("CommandLine", "А-Б"));
  const QCommandLineOption exportDir(
      QStringLiteral("export-dir"),
      QCoreApplication::translate("CommandLine", "Папка для заданий и ключа --variants."),
      QCoreApplication::translate("CommandLine", "ПАПКА"));
  const QCommandLineOption solution(
      QStringLiteral("solution"),
      QCoreApplication::translate("CommandLine",
                                  "Записать в ФАЙЛ.json журнал всех шагов варианта, выполненных "
                                  "по ключу, и завершиться."),
      QCoreApplication::translate("CommandLine", "ФАЙЛ"));
  const QCommandLineOption check(
      QStringLiteral("check"),
      QCoreApplication::translate("CommandLine",
                                  "Проверить журнал: пересчитать каждое записанное значение. Код "
                                  "выхода 0 — всё сходится, 1 — есть расхождения, 2 — файл не "
                                  "читается."),
      QCoreApplication::translate("CommandLine", "ЖУРНАЛ"));
  const QCommandLineOption key(
      QStringLiteral("key"),
      QCoreApplication::translate(
          "CommandLine", "С --check: сверить параметры и значения ещё и с КЛЮЧОМ ответов."),
      QCoreApplication::translate("CommandLine", "КЛЮЧ"));
  // Help and version are missing from this list because the two calls at the top have already
  // added them.
  parser.addOptions({language, work, load, set, step, size, exportFile, protocol, student, group,
                     variant, variants, exportDir, solution, check, key});
  // Must follow the field order of Options. A new option needs its field there, its place in
  // addOptions and here, and its name at the same position in ParseCommandLine.
  return {help,     version, language, work,    load,     set,       step,     size,  exportFile,
          protocol, student, group,    variant, variants, exportDir, solution, check, key};
}

}  // namespace

// ParseCommandLine merely reports HelpAll, since parse() neither prints nor exits. The options are
// described again on a fresh parser so that the help printed here lists them as well.
void ShowHelpWithQtOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  // Qt's parser prints the help with its own options and ends the program for --help-all.
  parser.process(arguments);
  std::exit(0);  // not reached: only called when --help-all is among the arguments
}

// Prints nothing and ends nothing: the outcome is in the action, with the text to show beside it.
// Single values are checked as they are read, combinations at the end. After an error the options
// may be partly filled, so the action has to be looked at first.
ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
  ParsedCommandLine out;
  QCommandLineParser parser;
  // The names are bound by position and must stand in the order of the fields in Options.
  const auto [help, version, language, work, load, set, step, size, exportFile, protocol, student,
              group, variant, variants, exportDir, solution, check, key] = DescribeOptions(parser);
  const std::pair<int, int> works = WorkNumbers();

  // Records the error in the shared result and returns a copy of it, so that each check can report
  // and leave in one statement.
  const auto fail = [&out](const QString& text) {
    out.action = ParsedCommandLine::Action::Error;
    out.text = text;
    return out;
  };
  // Fails on unknown options and on options that lack their value.
  if (!parser.parse(arguments)) return fail(parser.errorText());
  // The help and version requests are answered before any value is looked at, so "--help --work
  // 999" still shows the help.
  if (parser.isSet(QStringLiteral("help-all"))) {
    out.action = ParsedCommandLine::Action::HelpAll;
    return out;
  }
  if (parser.isSet(help)) {
    out.action = ParsedCommandLine::Action::Help;
    out.text = parser.helpText();
    return out;
  }
  if (parser.isSet(version)) {
    out.action = ParsedCommandLine::Action::Version;
    // The version is joined to the literal by the preprocessor, so the macro has to expand to a
    // string literal.
    out.text = QStringLiteral("signallab " SIGNALLAB_VERSION);
    return out;
  }
  if (!parser.positionalArguments().isEmpty())
    return fail(QCoreApplication::translate("CommandLine", "Лишний аргумент '%1'.")
                    .arg(parser.positionalArguments()[0]));

  CommandLine& o = out.options;
  if (parser.isSet(language)) {
    o.language = parser.value(language);
    if (o.language != QLatin1String("ru") && o.language != QLatin1String("en"))
      return fail(QCoreApplication::translate("CommandLine", "--lang %1: ожидается ru или en.")
                      .arg(o.language));
  }
  // After this block the number is known to have a row. The message names the lowest and highest
  // work, but the test itself is the lookup, so a gap in the numbering would be refused too.
  if (parser.isSet(work)) {
    const std::optional<int> n = StrictInt(parser.value(work));
    if (!n || !FindWork(*n))
      return fail(QCoreApplication::translate("CommandLine",
                                              "--work %1: номер работы должен быть от %2 до %3.")
                      .arg(parser.value(work), QString::number(works.first),
                           QString::number(works.second)));
    o.work = n;
  }
  // The file is read during parsing, so that the work it names is known to the checks that follow
  // and a bad file is reported like any other wrong option.
  if (parser.isSet(load)) {
    o.load = parser.value(load);
    SavedWork saved;
    try {
      saved = ReadSavedWorkFile(o.load);
    } catch (const LabError& e) {
      return fail(QStringLiteral("--load: ") + e.Text());
    }
    // Giving both options is allowed as long as they agree.
    if (o.work && *o.work != saved.work)
      return fail(QCoreApplication::translate(
                      "CommandLine", "--work %1 --load %2: в файле записана работа %3, а не %1.")
                      .arg(QString::number(*o.work), o.load, QString::number(saved.work)));
    // From here on the run looks the same as with --work. The file's values stay apart from the
    // --set ones so that they can be applied first.
    o.work = saved.work;
    o.loaded = std::move(saved.sets);
  }
  for (const QString& s : parser.values(set)) {
    // Splits at the first equals sign: "a=b=c" gives the name "a" and the value "b=c", and "a="
    // gives an empty value. "=5" has the sign at 0 and "a" has none, giving -1; both are refused.
    const qsizetype eq = s.indexOf(QLatin1Char('='));
    if (eq <= 0)
      return fail(
          QCoreApplication::translate("CommandLine", "--set %1: ожидается ИМЯ=ЗНАЧЕНИЕ.").arg(s));
    o.sets.emplace_back(s.left(eq), s.mid(eq + 1));
  }
  // Only the form is checked here. The range depends on the work, so CheckOptions tests it once
  // that is settled.
  if (parser.isSet(step)) {
    const std::optional<int> k = StrictInt(parser.value(step));
    if (!k)
      return fail(QCoreApplication::translate("CommandLine", "--step %1: ожидается целое число.")
                      .arg(parser.value(step)));
    o.step = k;
  }
  if (parser.isSet(size)) {
    // At most six digits a side, so the conversion to int cannot overflow. "1920x1080" gives 1920
    // and 1080; "100x100" has the right form but falls below the minimum.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,6})x(\\d{1,6})$"));
    const QRegularExpressionMatch m = form.match(parser.value(size));
    const int w = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int h = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (!m.hasMatch() || w < kMinWidth || h < kMinHeight || w > kMaxWidth || h > kMaxHeight)
      return fail(
          QCoreApplication::translate("CommandLine", "--size %1: ожидается ШxВ от %2x%3 до %4x%5.")
              .arg(parser.value(size), QString::number(kMinWidth), QString::number(kMinHeight),
                   QString::number(kMaxWidth), QString::number(kMaxHeight)));
    o.size = QSize(w, h);
  }
  if (parser.isSet(variant)) {
    const std::optional<int> n = StrictInt(parser.value(variant));
    // Zero passes here, as it selects the assignment's own numbers, whereas --variants starts at
    // kFirstVariant.
    if (!n || *n < 0 || *n > kLastVariant)
      return fail(QCoreApplication::translate(
                      "CommandLine", "--variant %1: номер варианта должен быть от 0 до %2.")
                      .arg(parser.value(variant), QString::number(kLastVariant)));
    o.variant = n;
  }
  if (parser.isSet(variants)) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,3})(?:-(\\d{1,3}))?$"));
    const QRegularExpressionMatch m = form.match(parser.value(variants));
    // "3-7" gives 3 and 7, and "5" gives 5 for both ends. Text of another form leaves both at 0
    // and is refused by the lower limit, so kFirstVariant has to stay above 0.
    const int first = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int last = m.hasMatch() && m.hasCaptured(2) ? m.captured(2).toInt() : first;
    if (first < kFirstVariant || last > kLastVariant || first > last)
      return fail(QCoreApplication::translate(
                      "CommandLine",
                      "--variants %1: ожидается номер варианта или диапазон А-Б, от %2 до %3, А "
                      "не больше Б.")
                      .arg(parser.value(variants), QString::number(kFirstVariant),
                           QString::number(kLastVariant)));
    o.variants = std::pair{first, last};
  }
  // The parser returns an empty string for an option that was not given, and the checks treat
  // empty as absent. If one of these is repeated the last value counts; just --export keeps all of
  // its values.
  o.exportDir = parser.value(exportDir);
  o.solution = parser.value(solution);
  o.check = parser.value(check);
  o.key = parser.value(key);
  o.exports = parser.values(exportFile);
  o.protocol = parser.value(protocol);
  o.student = parser.value(student).trimmed();
  o.group = parser.value(group).trimmed();
  // Comes last because it needs all the fields above, including the work taken from --load.
  const QString problem = CheckOptions(o);
  if (!problem.isEmpty()) return fail(problem);
  return out;
}

namespace {

// Holds the target's redraws for as long as it lives; the release redraws once.
class RedrawHold {
 public:
  // The target is not owned and has to outlive this object.
  explicit RedrawHold(CommandTarget& target) : target_(&target) { target.HoldRedraws(true); }
  // Covers the early returns in ApplyCommandLine, which would otherwise leave the target with its
  // redraws held.
  ~RedrawHold() { Release(); }
  void Release() {
    if (target_) target_->HoldRedraws(false);
    // Clearing the pointer makes a second call do nothing, so the destructor does not release
    // again after an explicit Release.
    target_ = nullptr;
  }

 private:
  CommandTarget* target_;
};

// Commits one value as the panel would: a selector's item through its change handler, a field's
// text through its own commit. Returns the note on the value used, if any.
QString ApplyOne(ParameterPanel& panel, int work, const QString& name, const QString& value) {
  // An error is not part of the result: the caller finds it in the errors of CommandLineUi. For a
  // --set item CheckOptions has already established that the value is a number within the list.
  if (SelectorNamesOf(work).contains(name)) {
    RunGuarded([&] { panel.ChooseItem(name.toStdString(), *StrictInt(value)); });
    return {};
  }
  return TypeIntoField(panel, name.toStdString(), value);
}

}  // namespace

// Returns the text of the first error, or an empty string on success and when there is no work to
// enter. Nothing is rolled back, so values committed before an error stay in the panel.
QString ApplyCommandLine(CommandTarget& target, const CommandLine& o, QStringList* warnings) {
  if (!o.work) return {};
  // Created before the work is entered, so that messages from there on are collected. It also
  // stands before the redraw hold: locals are destroyed in reverse, so a redraw on an early return
  // still runs with these services in place.
  CommandLineUi ui;
  const auto warn = [warnings](const QString& text) {
    if (warnings)
      *warnings << text;
    else
      PrintCommandLineWarning(text);
  };
  RedrawHold hold(target);
  target.EnterWork(*o.work);
  ParameterPanel& panel = target.SignalPanel();
  // The file's values go first and the --set ones after them, so the command line has the last
  // word on a field named in both.
  for (const auto& [name, value] : o.loaded) {
    const QString note = ApplyOne(panel, *o.work, name, value);
    const QString what = QStringLiteral("%1: %2=%3").arg(o.load, name, value);
    // As the list was empty before this value, its first entry belongs to this value.
    if (!ui.errors.isEmpty()) return what + QStringLiteral(": ") + ui.errors.first();
    if (!note.isEmpty()) warn(what + QStringLiteral(": ") + note);
  }
  // Follows the order of the command line, so when a name is repeated the later value is committed
  // on top of the earlier one.
  for (const auto& [name, value] : o.sets) {
    const QString note = ApplyOne(panel, *o.work, name, value);
    const QString what = QStringLiteral("--set %1=%2").arg(name, value);
    if (!ui.errors.isEmpty()) return what + QStringLiteral(": ") + ui.errors.first();
    if (!note.isEmpty()) warn(what + QStringLiteral(": ") + note);
  }
  // The one redraw happens here, with all values in place; redraws caused by the step below are no
  // longer held.
  hold.Release();
  if (o.step) {
    // CheckOptions has refused a step for works without one, so the row exists, and a control
    // other than the synthesis bar is taken to be the panel's step box.
    if (FindWork(*o.work)->step.control == WorkStep::Control::SynthesisBar)
      target.SetSynthesisStep(*o.step);
    else
      panel.sb_Step4->setValue(*o.step);
    if (!ui.errors.isEmpty()) return QStringLiteral("--step: ") + ui.errors.first();
  }
  return {};
}

// Returns 0, or one code for bad input and another for a failure while rendering or writing. No
// list is passed for the warnings, so they go to stderr.
int RunExports(const CommandLine& o, CommandTarget& target) {
  const QString problem = ApplyCommandLine(target, o);
  if (!problem.isEmpty()) {
    PrintCommandLineError(problem);
    return kBadInputExitCode;
  }
  // The drawing fills the whole size: the panel is a window control, not part of the picture.
  if (labState.panelShown) target.TogglePanel();
  // The layout uses the size asked for, not that of a window. labState is shared by the program
  // and is not put back afterwards.
  ApplyClientLayout(labState, o.size.width(), o.size.height());
  const ExportView view{o.size.width(), o.size.height(), 1.0, target.DrawingFont()};
  // Every file is rendered before the first is written, and written all together: a failure
  // leaves all targets as they were.
  std::vector<FileToWrite> files;
  // Stays empty without --solution, and an empty journal later means that the protocol gets no
  // steps and no journal file beside it.
  ProtocolJournal journal;
  // Has its own handler because a LabError here counts as bad input, while failures in the block
  // below give the write-failure code.
  if (!o.solution.isEmpty()) {
    try {
      journal = SolutionJournal(o, target);
    } catch (const LabError& e) {
      PrintCommandLineError(e.Text());
      return kBadInputExitCode;
    }
    // The text is copied, not moved, as the protocol may need the journal again below.
    files.push_back({o.solution, journal.json});
  }
  try {
    for (const QString& file : o.exports)
      files.push_back({file, RenderExportFile(file, *ExportFormatOf(file), view)});
    if (!o.protocol.isEmpty()) {
      ProtocolContent content =
          MakeProtocolContent(target.SignalPanel(), target.TaskText(), o.student, o.group);
      // With recorded steps the journal goes beside the protocol.
      if (!journal.json.isEmpty()) {
        AddJournal(content, journal);
        // If --solution already names the file that would go beside the protocol, it is in the
        // list, and a second entry would write the same target twice. Resolved absolute paths are
        // compared, so "a.json" and "./a.json" count as one file.
        const auto same = [](const QString& a, const QString& b) {
          return QFileInfo(ResolvedTarget(a)).absoluteFilePath() ==
                 QFileInfo(ResolvedTarget(b)).absoluteFilePath();
        };
        if (!same(JournalFileBeside(o.protocol), o.solution))
          files.push_back({JournalFileBeside(o.protocol), journal.json});
      }
      // Rendered after AddJournal, so that the recorded steps are in the content by the time the
      // PDF is made.
      files.push_back({o.protocol, RenderProtocolPdf(content, target.DrawingFont())});
    }
    // CheckVariantOptions has made sure that a work with an assignment is set, so both
    // dereferences hold.
    if (o.variants)
      for (FileToWrite& file :
           TeacherFiles(o.exportDir, *FindWork(*o.work), o.variants->first, o.variants->second,
                        target.SignalPanel(), target.DrawingFont()))
        files.push_back(std::move(file));
    // Has to stay the last step of the block, so that an exception from any rendering above skips
    // the writing altogether.
    ReplaceFiles(files);
  } catch (const std::exception& e) {
    PrintCommandLineError(QString::fromUtf8(e.what()));
    return kWriteFailedExitCode;
  }
  return 0;
}
