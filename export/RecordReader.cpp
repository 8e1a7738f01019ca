/*
 * Turns the bytes of a JSON record into a work number and an ordered list of texts to enter, or
 * throws LabError at the first thing it can't accept. The checks narrow step by step: JSON,
 * object, work number, known work, parameters, then each name and value against the work's
 * WorkShape. Numbers for fields go through TypedText and are then tried on the field's own parser.
 * The result is built in locals and returned at the end, so a refusal hands back nothing partial.
 */
#include "export/RecordReader.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <algorithm>
#include <cmath>

#include "core/ErrorDisplay.h"
#include "state/NumericEntry.h"

namespace {

[[noreturn]] void Refuse(const QString& reason) { throw LabError(reason); }

// Text from the file as a message quotes it: at most 80 characters, control characters and line
// separators written as escapes, so that the reason stays one line.
QString Quoted(const QString& text) {
  QString out;
  for (const QChar c : text.left(80)) {
    const char16_t u = c.unicode();
    if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
      out += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
    else
      out += c;
  }
  return out;
}

// The number as the file spells it closely enough to recognise: up to 9 significant digits.
QString Shown(const QJsonValue& value) {
  if (value.isDouble()) return QString::number(value.toDouble(), 'g', 9);
  if (value.isString()) return QLatin1Char('"') + Quoted(value.toString()) + QLatin1Char('"');
  if (value.isBool()) return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
  if (value.isNull()) return QStringLiteral("null");
  return value.isArray() ? QStringLiteral("[…]") : QStringLiteral("{…}");
}

// A whole number within [lowest, highest], or nothing.
std::optional<int> WholeNumber(const QJsonValue& value, int lowest, int highest) {
  if (!value.isDouble()) return std::nullopt;
  const double v = value.toDouble();
  // The range is tested before the cast, because converting a double outside int's range is
  // undefined. 3.0 passes as 3, while 2.5 is refused rather than rounded.
  if (v != std::floor(v) || v < lowest || v > highest) return std::nullopt;
  return static_cast<int>(v);
}

// Exact, case-sensitive match; null when the work has no such field. The pointer returned is the
// one held in the shape, and the sorting in ReadSavedWork relies on that when it compares
// pointers.
const NumericField* FieldNamed(const WorkShape& shape, const QString& name) {
  const std::string key = name.toStdString();
  for (const NumericField* f : shape.fields)
    if (f->name == key) return f;
  return nullptr;
}

const WorkShape::Selector* SelectorNamed(const WorkShape& shape, const QString& name) {
  const std::string key = name.toStdString();
  for (const WorkShape::Selector& s : shape.selectors)
    if (s.name == key) return &s;
  return nullptr;
}

QString NamesOf(const WorkShape& shape) {
  QStringList names;
  for (const NumericField* f : shape.fields)
    names << QString::fromLatin1(f->name.data(), static_cast<qsizetype>(f->name.size()));
  for (const WorkShape::Selector& s : shape.selectors) names << QString::fromStdString(s.name);
  return names.join(QStringLiteral(", "));
}

// Raises the field parser's own error for a text the panel would refuse (a digit run too long
// for a 32-bit integer).
void CheckParses(const NumericField& field, const QString& name, const QJsonValue& value,
                 const QString& text) {
  try {
    // The parsed number is dropped; the call is made for the error it may throw, which is then
    // wrapped with the field's name and the value from the file.
    if (field.parser == FieldParser::Integer)
      ParseLeadingInt(text);
    else
      ParseReal(text);
  } catch (const LabError& e) {
    Refuse(QCoreApplication::translate("RecordReader", "значение %1 = %2 не принимается: %3")
               .arg(name, Shown(value), e.Text()));
  }
}

}  // namespace

QString TypedText(double value) {
  // The comparison is in single precision, so digits that only reflect the double form are not
  // needed: 0.10000000149 fails as "0" and is returned as "0.1".
  const float wanted = static_cast<float>(value);
  QString best = QString::number(value, 'f', 0);
  for (int digits = 0; digits <= 17; ++digits) {
    const QString text = QString::number(value, 'f', digits);
    try {
      if (ParseReal(text) == wanted) return text;
    } catch (const LabError&) {
      // The whole part is too long to read: the caller refuses it. Fraction digits too many to
      // read: the closest text that reads.
      return digits == 0 ? text : best;
    }
    // Reached only when the text was readable but not equal, so best holds the longest text so far
    // that the parser accepts. It is the fallback if one more digit makes the parser throw or if
    // no text matches.
    best = text;
  }
  return best;
}

SavedWork ReadSavedWork(const QByteArray& json, const WorkShapes& shapes) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (error.error != QJsonParseError::NoError)
    Refuse(QCoreApplication::translate("RecordReader", "это не JSON (ошибка в байте %1).")
               .arg(error.offset + 1));
  if (!document.isObject())
    Refuse(QCoreApplication::translate("RecordReader",
                                       "это не запись работы: в нём нет объекта JSON."));
  const QJsonObject record = document.object();
  if (!record.contains(QLatin1String("work")))
    Refuse(QCoreApplication::translate(
        "RecordReader", "это не запись работы: в нём нет номера работы (\"work\")."));
  const QJsonValue workValue = record.value(QLatin1String("work"));
  const std::optional<int> work = WholeNumber(workValue, 1, 1000);
  // The lookup runs only for a whole number from 1 to 1000. A missing shape therefore covers a
  // wrong type, a fraction, a number out of range and an unknown work, and all share one message.
  const std::optional<WorkShape> shape = work ? shapes(*work) : std::nullopt;
  if (!shape)
    Refuse(
        QCoreApplication::translate("RecordReader", "в нём записана работа %1, а такой работы нет.")
            .arg(Shown(workValue)));
  // An absent key yields an undefined value, which is not an object, so this one test covers both
  // a missing and a mistyped entry. An empty object passes and gives an empty list of sets.
  const QJsonValue parameterValue = record.value(QLatin1String("parameters"));
  if (!parameterValue.isObject())
    Refuse(QCoreApplication::translate(
        "RecordReader", "это не запись работы: в нём нет параметров (\"parameters\")."));
  const QJsonObject parameters = parameterValue.toObject();

  SavedWork saved;
  saved.work = *work;
  // Kept apart from saved.sets, which holds just the selectors until both lists are sorted.
  std::vector<std::pair<QString, QString>> fields;
  for (auto it = parameters.begin(); it != parameters.end(); ++it) {
    const QString name = it.key();
    const QJsonValue value = it.value();
    // Selectors are looked up first, so a name found in both lists would be read as a selector.
    if (const WorkShape::Selector* selector = SelectorNamed(*shape, name)) {
      // A selector with 3 items accepts 0, 1 and 2. With no items the range is 0 to -1, and every
      // value is refused.
      const std::optional<int> item = WholeNumber(value, 0, selector->items - 1);
      if (!item)
        Refuse(QCoreApplication::translate(
                   "RecordReader",
                   "значение %1 = %2 не принимается: номер пункта должен быть целым числом от 0 "
                   "до %3.")
                   .arg(name, Shown(value), QString::number(selector->items - 1)));
      saved.sets.emplace_back(name, QString::number(*item));
    } else if (const NumericField* field = FieldNamed(*shape, name)) {
      if (!value.isDouble())
        Refuse(QCoreApplication::translate("RecordReader",
                                           "значение %1 = %2 не принимается: нужно число.")
                   .arg(name, Shown(value)));
      // A whole part too long to read comes back from TypedText as it is, without an error, so
      // CheckParses has to follow to refuse it.
      const QString text = TypedText(value.toDouble());
      CheckParses(*field, name, value, text);
      fields.emplace_back(name, text);
    } else {
      Refuse(
          QCoreApplication::translate("RecordReader", "в работе %1 нет поля \"%2\"; её поля: %3.")
              .arg(QString::number(*work), Quoted(name), NamesOf(*shape)));
    }
  }
  // Selectors first, then fields, each in the panel's order.
  const auto order = [&](const std::pair<QString, QString>& a,
                         const std::pair<QString, QString>& b) {
    // Position within the name's own list. Both lists count from 0, so ranks of a selector and a
    // field can't be compared with each other, and the two vectors are sorted separately.
    const auto rank = [&](const QString& name) -> qsizetype {
      for (std::size_t i = 0; i < shape->selectors.size(); ++i)
        if (name == QString::fromStdString(shape->selectors[i].name)) return qsizetype(i);
      for (std::size_t i = 0; i < shape->fields.size(); ++i)
        if (shape->fields[i] == FieldNamed(*shape, name)) return qsizetype(i);
      return 0;
    };
    return rank(a.first) < rank(b.first);
  };
  // QJsonObject iterates by key, not in the panel's order. If the selectors are B, A and the
  // record holds A and B, they arrive as A, B and leave as B, A.
  std::stable_sort(saved.sets.begin(), saved.sets.end(), order);
  std::stable_sort(fields.begin(), fields.end(), order);
  // Appended only now, so that every selector is applied before the first field.
  saved.sets.insert(saved.sets.end(), fields.begin(), fields.end());
  return saved;
}
