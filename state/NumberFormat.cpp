#include "state/NumberFormat.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <string>

namespace {

QChar pinnedSeparator;

// Scientific digits "d.ddd…e±XX" with the given number of decimals. Independent of the C
// library's locale: the application takes the user's regional settings into it, and a decimal
// comma there must not end up among the digits.
std::string Scientific(double value, int decimals) {
  char buf[64];
  const auto result =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, decimals);
  return std::string(buf, result.ptr);
}

// Replaces the C locale's full stop with the user's separator.
QString WithSeparator(const std::string& text) {
  QString out = QString::fromStdString(text);
  out.replace(QLatin1Char('.'), DecimalSeparator());
  return out;
}

}  // namespace

QChar DecimalSeparator() {
  if (!pinnedSeparator.isNull()) return pinnedSeparator;
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

void SetDecimalSeparator(QChar separator) { pinnedSeparator = separator; }

QString FloatToStrGeneral(double value) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  if (value == 0) return QStringLiteral("0");

  // Round to 15 significant digits once, then decide the notation from the rounded decimal.
  const std::string s = Scientific(value, 14);  // d.dddddddddddddde±XX
  const auto ePos = s.find('e');
  const int exponent = std::stoi(s.substr(ePos + 1));
  std::string mantissa = s.substr(0, ePos);
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (exponent >= -4 && exponent < 15) {
    if (exponent >= 0) {
      std::string intPart = digits.substr(0, std::min<size_t>(digits.size(), exponent + 1));
      while (static_cast<int>(intPart.size()) < exponent + 1) intPart += '0';
      std::string frac = digits.size() > static_cast<size_t>(exponent + 1)
                             ? digits.substr(exponent + 1)
                             : std::string();
      out = frac.empty() ? intPart : intPart + "." + frac;
    } else {
      out.assign("0.");
      out.append(-exponent - 1, '0');
      out.append(digits);
    }
  } else {
    out.assign(1, digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1, std::string::npos);
    }
    out.push_back('E');
    out.append(std::to_string(exponent));
  }
  if (negative) out.insert(out.begin(), '-');
  return WithSeparator(out);
}

QString FormatDecimals(double value, int decimals, bool trimZeros) {
  return FormatDecimals(value, decimals, trimZeros, DecimalSeparator());
}

QString FormatDecimals(double value, int decimals, bool trimZeros, QChar separator) {
  if (std::isnan(value) || std::isinf(value)) return FloatToStrGeneral(value);
  // The exact binary value rounded at the wanted decimal; an exact half goes away from zero.
  QString text = QString::number(value, 'f', decimals);
  if (trimZeros && text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  // A negative value that rounds to zero is written as zero: "0.000", not "-0.000".
  if (text.startsWith(QLatin1Char('-')) &&
      text.count(QLatin1Char('0')) + text.count(QLatin1Char('.')) == text.size() - 1)
    text.remove(0, 1);
  text.replace(QLatin1Char('.'), separator);
  return text;
}
