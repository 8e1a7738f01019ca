// The rule that gives every student a variant. It is a promise to teachers: a handout and an
// answer key printed today must match what the program shows for the same work and variant on
// any machine and in any later version that keeps this rule, so everything below is integer and
// decimal arithmetic on the typed texts, with one fixed hash; nothing depends on the platform's
// hashing, random distributions or number formatting.
//
// 1. Variant 0 is the task window's own numbers; so is any number outside 1 … 99.
// 2. Only the numbers typed into fields change. A selector's item (the signal's kind, the
//    modulation, the form) stays the task's, and so does every step's order and wording.
// 3. The numbers of a work fall into quantities: a field's value is the quantity the field
//    stores into in the step's state (work 1's "tи" is the pulse's length for the rectangular
//    pulse and the starting phase for the sine: two quantities). Quantities whose relation the
//    task names move together as one:
//      - the frequency deviation fд and the modulating frequency fc, so m = fд / fc stays;
//      - the modulating and the carrier's amplitude, so the modulation depth М stays;
//      - the swing E of all of work 5's signal kinds, their offsets U0, and the pulse width tи of
//        its sawtooth and triangular pulses, so "А=2", "смещение=2", "Ти=0.1" stay shared.
//    The length of the modulating pulse moves against its frequency: it is multiplied by the
//    inverse of the frequency's factor, so the pulse keeps its share of the period (a pulse
//    longer than its period would be no pulse at all). Where a work sets both, the frequency
//    takes only the factors whose inverse is in the list's form (2/5, 1/2, 4/5, 5/4, 2, 5/2), and
//    only when the inverse is allowed for every length (rule 5).
// 4. Every value of one such quantity, in every step and every target of the work, is multiplied
//    by the same factor, one of 1, 2/5, 1/2, 3/5, 3/4, 4/5, 6/5, 5/4, 3/2, 2, 5/2, 3 (1: the
//    task's own number; a combination of all 1 is the task itself and no variant). Series keep
//    their order and ratios: "Ти=2,3,4" stays increasing, "в 2 раза, в 4 раза" stays ×2 and ×4
//    of the variant's own base, N = 2, 4, 8, 16 stays doubling. A zero stays zero.
// 5. A factor is allowed for a quantity when every value it gives
//      - lies within the field's limits, and on a limit only where the task's own number is on
//        that limit;
//      - has at most two significant digits (or as many as the task's own number, if more) and
//        at most five characters as typed;
//      - is whole where the field takes whole numbers;
//      - reads back the same from the field, which shows the stored single-precision number cut
//        to five characters (1.8 is stored just below 1.8 and would read 1.799).
// 6. The variants of a work run through the combinations of allowed factors (quantities in the
//    order they first appear in the steps, factors in the order above, the first quantity
//    changing fastest) in the sequence (a·k + b) mod C, k = 0, 1, …, where C is the number of
//    combinations, b = h mod C and a is the first number from 1 + (h >> 17) mod C upwards with
//    no common divisor with C, for h = splitmix64(0x5349474E414C4142 + work). Variant v takes
//    the v-th of them that rule 8 keeps, so the variants of a work all differ until the kept
//    combinations run out, and then repeat.
// 7. A number is written as typed: digits, a full stop before the fraction, no trailing zeros.
// 8. The spectra of works 3 and 4 show a fixed number of lines from zero, one per modulating
//    frequency: a carrier beyond the last would be out of sight. A combination is taken only
//    when in every step and target the carrier's frequency over the modulating one stays within
//    the largest such ratio of the task's own numbers, and is a whole number where the task's
//    is (a carrier between two lines smears into many); variant v takes the v-th combination of
//    rule 6's sequence (k = 0, 1, 2, …) that does so, and the sequence starts again after the
//    last one.
#include "works/Variant.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <optional>

#include "state/NumberFormat.h"
#include "state/NumericEntry.h"
#include "works/Registry.h"

namespace {

// splitmix64, the fixed mixer of the rule.
uint64_t SplitMix64(uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// A decimal number: mantissa / 10^exponent, kept without trailing zeros in the mantissa.
struct Decimal {
  int64_t mantissa = 0;
  int exponent = 0;
};

Decimal Normalized(Decimal d) {
  if (d.mantissa == 0) return {0, 0};
  while (d.mantissa % 10 == 0) {
    d.mantissa /= 10;
    --d.exponent;
  }
  return d;
}

// A typed number: an optional "-", digits, and a full stop or comma before the fraction's digits.
std::optional<Decimal> ParseDecimal(const QString& typed) {
  const QString text = typed.trimmed();
  Decimal d;
  bool negative = false, fraction = false, digits = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (i == 0 && c == QLatin1Char('-')) {
      negative = true;
    } else if (!fraction && (c == QLatin1Char('.') || c == QLatin1Char(','))) {
      fraction = true;
    } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
      if (d.mantissa > 100000000000LL) return std::nullopt;
      d.mantissa = d.mantissa * 10 + (c.unicode() - u'0');
      if (fraction) ++d.exponent;
      digits = true;
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  if (negative) d.mantissa = -d.mantissa;
  return Normalized(d);
}

int SignificantDigits(const Decimal& d) {
  int count = 0;
  for (int64_t m = d.mantissa < 0 ? -d.mantissa : d.mantissa; m != 0; m /= 10) ++count;
  return count;
}

QString Text(const Decimal& d) {
  const bool negative = d.mantissa < 0;
  QString digits = QString::number(negative ? -d.mantissa : d.mantissa);
  if (d.exponent <= 0) {
    if (d.mantissa != 0) digits += QString(-d.exponent, QLatin1Char('0'));
  } else {
    if (digits.size() <= d.exponent)
      digits = QString(d.exponent - digits.size() + 1, QLatin1Char('0')) + digits;
    digits.insert(digits.size() - d.exponent, QLatin1Char('.'));
  }
  return negative ? QLatin1Char('-') + digits : digits;
}

double ValueOf(const Decimal& d) {
  double power = 1;
  for (int i = 0; i < (d.exponent < 0 ? -d.exponent : d.exponent); ++i) power *= 10;
  return d.exponent >= 0 ? double(d.mantissa) / power : double(d.mantissa) * power;
}

struct Factor {
  int numerator, denominator;
};
constexpr Factor kFactors[] = {{2, 5}, {1, 2}, {3, 5}, {3, 4}, {4, 5}, {6, 5},
                               {5, 4}, {3, 2}, {2, 1}, {5, 2}, {3, 1}};

// d · p / q exactly: every q above divides 100.
Decimal Scaled(const Decimal& d, const Factor& f) {
  return Normalized({d.mantissa * f.numerator * 100 / f.denominator, d.exponent + 2});
}

// The quantities that move together (rule 3); any other quantity moves alone.
using RealMember = float LabState::*;
const std::vector<std::vector<RealMember>>& LinkedQuantities() {
  static const std::vector<std::vector<RealMember>> links = {
      {&LabState::freqDeviation, &LabState::lfFrequency},
      {&LabState::lfAmplitude, &LabState::hfAmplitude},
      {&LabState::E41, &LabState::E42, &LabState::E43, &LabState::E44, &LabState::E45,
       &LabState::E46, &LabState::E47, &LabState::E48},
      {&LabState::U041, &LabState::U042, &LabState::U043, &LabState::U044, &LabState::U045},
      {&LabState::ti43, &LabState::ti44},
  };
  return links;
}

// A quantity whose factor is the inverse of another's (rule 3): the modulating pulse's length
// against the modulating frequency.
struct InverseLink {
  RealMember follower, leader;
};
const std::vector<InverseLink>& InverseLinks() {
  static const std::vector<InverseLink> links = {{&LabState::lfDuration, &LabState::lfFrequency}};
  return links;
}

// One value of the assignment the rule may change: where it is, what it is, and its limits.
struct Place {
  std::vector<StepSetting>* settings;
  size_t index;
  Decimal value;
  FieldSlot slot;
  bool whole;
  bool writtenBackCut;  // the field shows the stored value cut to five characters (R5)
};

struct VariedQuantity {
  // What tells it apart: the link it belongs to, or its own member.
  int link = -1;
  RealMember real = nullptr;
  int32_t LabState::*integer = nullptr;
  std::vector<size_t> places;
  std::vector<size_t> inversePlaces;  // the places that take the inverse of its factor
  std::vector<Factor> allowed;
};

std::optional<Factor> Inverse(const Factor& f) {
  // The inverse is exact in decimals only for a numerator dividing 100.
  if (100 % f.numerator != 0) return std::nullopt;
  return Factor{f.denominator, f.numerator};
}

bool SameQuantity(const VariedQuantity& q, int link, const FieldSlot& slot) {
  if (link >= 0 || q.link >= 0) return link == q.link;
  return slot.real ? q.real == slot.real : q.integer == slot.integer;
}

int LinkOf(const FieldSlot& slot) {
  const auto& links = LinkedQuantities();
  for (size_t i = 0; i < links.size(); ++i)
    for (RealMember m : links[i])
      if (slot.real == m) return int(i);
  return -1;
}

// The number the field shows for the typed text, read with a full stop whatever separator the
// user's locale gives it: the rule must not follow the machine's language.
double ShownAgain(const QString& text) {
  QString shown = FormatR5(ParseReal(text));
  shown.replace(DecimalSeparator(), QLatin1Char('.'));
  return shown.toDouble();
}

// The value the factor gives, or nothing where rule 5 refuses it.
std::optional<Decimal> Allowed(const Place& place, const Factor& f) {
  const Decimal scaled = Scaled(place.value, f);
  if (place.whole && scaled.exponent > 0) return std::nullopt;
  if (SignificantDigits(scaled) > std::max(2, SignificantDigits(place.value))) return std::nullopt;
  const QString text = Text(scaled);
  if (text.size() > 5) return std::nullopt;
  if (place.writtenBackCut && ShownAgain(text) != ValueOf(scaled)) return std::nullopt;
  const double v = ValueOf(scaled), original = ValueOf(place.value);
  const double lower = place.slot.lower, upper = place.slot.upper;
  if (v < lower || v > upper) return std::nullopt;
  if (v == lower && original != lower) return std::nullopt;
  if (v == upper && original != upper) return std::nullopt;
  return scaled;
}

// Every value of the settings lists (steps' and targets') that a field stores, with the field's
// limits in the state its step's selectors give.
void CollectPlaces(const WorkRow& row, std::vector<StepSetting>& settings,
                   std::vector<Place>& places) {
  LabState state;
  row.enter(state, row.number, 0);
  for (size_t i = 0; i < settings.size(); ++i) {
    const StepSetting& s = settings[i];
    if (const WorkSelector* selector = FindSelector(row, s.name)) {
      bool ok = false;
      const int item = s.text.toInt(&ok);
      if (ok && item >= 0 && item < selector->items && selector->choose)
        selector->choose(state, item);
      continue;
    }
    const NumericField* field = FindNumericField(s.name);
    if (!field) continue;
    const std::optional<FieldSlot> slot = TargetOf(*field, state);
    const std::optional<Decimal> value = ParseDecimal(s.text);
    if (!slot || !value) continue;
    places.push_back({&settings, i, *value, *slot, field->parser == FieldParser::Integer,
                      field->writeBack == WriteBack::R5});
  }
}

}  // namespace

Assignment AssignmentOfVariant(const WorkRow& row, int variant) {
  if (!row.assignment) return {};
  Assignment a = row.assignment();
  if (variant < kFirstVariant || variant > kLastVariant) return a;

  std::vector<Place> places;
  for (AssignmentStep& step : a.steps) {
    CollectPlaces(row, step.settings, places);
    if (step.target) CollectPlaces(row, step.target->settings, places);
  }
  const auto leaderOf = [](const FieldSlot& slot) -> std::optional<FieldSlot> {
    for (const InverseLink& l : InverseLinks())
      if (slot.real == l.follower) {
        FieldSlot leader;
        leader.real = l.leader;
        return leader;
      }
    return std::nullopt;
  };
  std::vector<VariedQuantity> quantities;
  for (size_t p = 0; p < places.size(); ++p) {
    if (leaderOf(places[p].slot)) continue;  // placed after its leader, below
    const int link = LinkOf(places[p].slot);
    auto q = std::find_if(quantities.begin(), quantities.end(), [&](const VariedQuantity& q) {
      return SameQuantity(q, link, places[p].slot);
    });
    if (q == quantities.end()) {
      VariedQuantity added;
      added.link = link;
      added.real = places[p].slot.real;
      added.integer = places[p].slot.integer;
      q = quantities.insert(quantities.end(), added);
    }
    q->places.push_back(p);
  }
  // A follower goes with its leader's quantity where the assignment sets the leader, else it is a
  // quantity of its own, after the others.
  for (size_t p = 0; p < places.size(); ++p) {
    const std::optional<FieldSlot> leader = leaderOf(places[p].slot);
    if (!leader) continue;
    const int leaderLink = LinkOf(*leader);
    auto q = std::find_if(quantities.begin(), quantities.end(), [&](const VariedQuantity& q) {
      return SameQuantity(q, leaderLink, *leader);
    });
    if (q != quantities.end()) {
      q->inversePlaces.push_back(p);
      continue;
    }
    q = std::find_if(quantities.begin(), quantities.end(),
                     [&](const VariedQuantity& q) { return SameQuantity(q, -1, places[p].slot); });
    if (q == quantities.end()) {
      VariedQuantity added;
      added.real = places[p].slot.real;
      q = quantities.insert(quantities.end(), added);
    }
    q->places.push_back(p);
  }
  uint64_t combinations = 1;
  for (VariedQuantity& q : quantities) {
    q.allowed.push_back({1, 1});  // the task's own number is one of the choices
    for (const Factor& f : kFactors) {
      const std::optional<Factor> inverse = Inverse(f);
      if (!q.inversePlaces.empty() && !inverse) continue;
      if (std::all_of(q.places.begin(), q.places.end(),
                      [&](size_t p) { return Allowed(places[p], f).has_value(); }) &&
          std::all_of(q.inversePlaces.begin(), q.inversePlaces.end(),
                      [&](size_t p) { return Allowed(places[p], *inverse).has_value(); }))
        q.allowed.push_back(f);
    }
    combinations *= q.allowed.size();
  }

  // The value every place takes in a combination (nothing: the task's own).
  const auto valuesOf = [&](uint64_t choice) {
    std::vector<std::optional<Decimal>> values(places.size());
    for (const VariedQuantity& q : quantities) {
      const Factor f = q.allowed[choice % q.allowed.size()];
      choice /= q.allowed.size();
      if (f.numerator == f.denominator) continue;  // the task's own texts
      for (size_t p : q.places) values[p] = Allowed(places[p], f);
      for (size_t p : q.inversePlaces) values[p] = Allowed(places[p], *Inverse(f));
    }
    return values;
  };
  // Rule 8: the carrier stays among the lines the spectrum shows.
  const auto carrierRatios = [&](const std::vector<std::optional<Decimal>>& values) {
    std::vector<double> ratios;
    for (size_t c = 0; c < places.size(); ++c) {
      if (places[c].slot.real != &LabState::hfFrequency) continue;
      for (size_t m = 0; m < places.size(); ++m)
        if (places[m].settings == places[c].settings &&
            places[m].slot.real == &LabState::lfFrequency) {
          const double carrier = ValueOf(values[c].value_or(places[c].value));
          const double modulating = ValueOf(values[m].value_or(places[m].value));
          if (modulating > 0) ratios.push_back(carrier / modulating);
        }
    }
    return ratios;
  };
  const std::vector<double> own = carrierRatios(std::vector<std::optional<Decimal>>(places.size()));
  const double largestOwn = own.empty() ? 0 : *std::max_element(own.begin(), own.end());
  const auto keepsCarrier = [&](const std::vector<std::optional<Decimal>>& values) {
    const std::vector<double> ratios = carrierRatios(values);
    for (size_t i = 0; i < ratios.size(); ++i) {
      if (ratios[i] > largestOwn * (1 + 1e-9)) return false;  // a ratio kept exactly may round up
      // A carrier on a line stays on a line: between two it would smear into many.
      const bool ownWhole = std::abs(own[i] - std::round(own[i])) < 1e-9;
      if (ownWhole && std::abs(ratios[i] - std::round(ratios[i])) > 1e-9) return false;
    }
    return true;
  };

  const uint64_t h = SplitMix64(0x5349474E414C4142ull + uint64_t(row.number));
  const uint64_t b = h % combinations;
  uint64_t stride = 1 + (h >> 17) % combinations;
  while (std::gcd(stride, combinations) != 1) ++stride;
  // The variant-th combination of the sequence that keeps the carrier; after the last one the
  // sequence starts again.
  std::vector<uint64_t> kept;
  for (uint64_t k = 0; k < combinations && kept.size() < uint64_t(variant); ++k) {
    const uint64_t choice = (stride * k + b) % combinations;
    const std::vector<std::optional<Decimal>> values = valuesOf(choice);
    const bool own = std::none_of(values.begin(), values.end(),
                                  [](const std::optional<Decimal>& v) { return v.has_value(); });
    if (!own && keepsCarrier(values)) kept.push_back(choice);
  }
  if (kept.empty()) return a;
  const std::vector<std::optional<Decimal>> values =
      valuesOf(kept[uint64_t(variant - 1) % kept.size()]);
  for (size_t p = 0; p < places.size(); ++p)
    if (values[p]) (*places[p].settings)[places[p].index].text = Text(*values[p]);
  return a;
}

QString StepTitleOfVariant(const AssignmentStep& step, int variant,
                           const SettingsDescriber& describe) {
  const QString title = StepTitle(step);
  if (variant < kFirstVariant || variant > kLastVariant || step.settings.empty() || !describe)
    return title;
  const QString numbers = describe(step.settings);
  if (numbers.isEmpty()) return title;
  return title + QLatin1Char('\n') +
         QCoreApplication::translate("Variant", "Вариант %1: %2").arg(variant).arg(numbers);
}
