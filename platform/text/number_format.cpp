/*
 * Turns integers and floating-point values into text by way of one decimal form, a digit string
 * with a point position, so rounding and layout never touch binary arithmetic. The format text is
 * sorted first into standard or custom; the number then becomes a Decimal, and one of the fixed,
 * shortest or custom writers appends it to the caller's string. NaN and the infinities leave
 * before the conversion, because only finite values have digits. A format that is refused throws
 * before anything is appended.
 */
#include "platform/text/number_format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

namespace engine {

namespace {

// A finite number as decimal digits: value = 0.digits × 10^point. The digits carry no leading or
// trailing zeros, and are empty for zero. Rounding works on these digits, so it is exact.
struct Decimal {
  // Can stay set on a zero, as for -0.0 or after rounding, so writers test IsZero before they put
  // out a minus.
  bool negative = false;
  std::string digits;
  // 1234.5 is "12345" with point 4; 0.05 is "5" with point -1.
  int point = 0;

  bool IsZero() const { return digits.empty(); }

  // Each leading zero removed lowers the point by one, while trailing zeros go without moving it:
  // "0050" with point 2 becomes "5" with point 0, still 0.5.
  void Trim() {
    size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) {
      digits.clear();
      point = 0;
      return;
    }
    digits.erase(0, lead);
    point -= static_cast<int>(lead);
    digits.erase(digits.find_last_not_of('0') + 1);
  }

  // Keeps `decimals` fraction digits; a dropped part of one half or more rounds away from zero.
  void Round(int decimals) {
    // Index of the first digit to drop. 2.675 to two decimals has digits "2675" and point 1, so
    // keep is 3, the digit there is '5', and "267" becomes "268".
    const long keep = static_cast<long>(point) + decimals;
    if (static_cast<long>(digits.size()) <= keep) return;
    // The value is below a tenth of the last kept place, so it can only round to zero. A keep of
    // exactly 0 goes on, since 0.6 to no decimals must still become 1.
    if (keep < 0) {
      digits.clear();
      point = 0;
      return;
    }
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
      long i = keep - 1;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
      // The carry ran through every kept digit: 9.99 to one decimal goes from "99" to "00", then
      // "100" with the point moved from 1 to 2, which is 10.
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++point;
      } else {
        ++digits[static_cast<size_t>(i)];
      }
    }
    // The cut or the carry can leave zeros at the end, or nothing but zeros; trimming restores the
    // digit rule that IsZero relies on.
    Trim();
  }

  // Empty for a value below 1, so the caller decides whether a '0' stands there. Zeros trimmed
  // earlier are put back: "12" with point 4 gives "1200".
  std::string IntegerDigits() const {
    if (point <= 0) return {};
    const size_t n = static_cast<size_t>(point);
    std::string out = digits.substr(0, std::min(n, digits.size()));
    if (n > digits.size()) out.append(n - digits.size(), '0');
    return out;
  }

  // Counts i from 0 right after the point. For 0.05, with point -1, i = 0 falls before the digits
  // and gives '0', and i = 1 gives '5'.
  char FractionDigit(int i) const {
    const long index = static_cast<long>(point) + i;
    if (index < 0 || index >= static_cast<long>(digits.size())) return '0';
    return digits[static_cast<size_t>(index)];
  }
};

Decimal FromInteger(bool negative, uint64_t magnitude) {
  Decimal d;
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
  d.negative = negative;
  d.digits.assign(buffer, end);
  // Must be taken before Trim, which drops trailing zeros: 1200 has to end as "12" with point 4.
  d.point = static_cast<int>(d.digits.size());
  d.Trim();
  return d;
}

// The shortest digits that read back as the same value of its own type.
template <typename Float>
Decimal FromFloat(Float value) {
  // Needs a finite value, as the parsing below expects an 'e'. Scientific form has one digit
  // before its point, so 125 arrives as "1.25e+02" and gives digits "125" with point 3.
  char buffer[64];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
  std::string_view text(buffer, static_cast<size_t>(end - buffer));
  Decimal d;
  size_t i = 0;
  if (text[i] == '-') {
    d.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] != '.') d.digits.push_back(text[i]);
  }
  int exponent = 0;
  // from_chars accepts a minus but not a plus, so a '+' is stepped over.
  std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(), exponent);
  d.point = exponent + 1;
  d.Trim();
  return d;
}

// A separator goes before a digit when the count of digits left, itself included, is a multiple of
// three: in "1234567" before '2' (six left) and '5' (three left).
void AppendGrouped(std::string& out, std::string_view integer, NumberCulture culture) {
  for (size_t i = 0; i < integer.size(); ++i) {
    if (i > 0 && (integer.size() - i) % 3 == 0) out.push_back(culture.groupSeparator);
    out.push_back(integer[i]);
  }
}

void AppendFixed(std::string& out, Decimal d, int decimals, bool grouped, NumberCulture culture) {
  d.Round(decimals);
  // Tested after rounding, so -0.004 with two decimals reads "0.00".
  if (d.negative && !d.IsZero()) out.push_back('-');
  std::string integer = d.IntegerDigits();
  if (integer.empty()) integer = "0";
  if (grouped) {
    AppendGrouped(out, integer, culture);
  } else {
    out += integer;
  }
  if (decimals > 0) {
    out.push_back(culture.decimalSeparator);
    for (int i = 0; i < decimals; ++i) out.push_back(d.FractionDigit(i));
  }
}

// Fixed notation while the point sits within `maxDigits` integer digits and no further than three
// zeros after the point; the exponent form otherwise.
void AppendShortest(std::string& out, const Decimal& d, int maxDigits, NumberCulture culture) {
  // Has to come first, as the exponent branch reads digits[0], which a zero does not have.
  if (d.IsZero()) {
    out.push_back('0');
    return;
  }
  if (d.negative) out.push_back('-');
  const int n = static_cast<int>(d.digits.size());
  // With maxDigits 15, 1e14 has point 15 and stays fixed, while 1e15 has point 16 and becomes
  // "1E+15". At the small end 0.0001 has point -3 and stays fixed; 0.00001 becomes "1E-05".
  if (d.point > maxDigits || d.point < -3) {
    out.push_back(d.digits[0]);
    if (n > 1) {
      out.push_back(culture.decimalSeparator);
      out.append(d.digits, 1);
    }
    // The exponent form has one digit before its separator, where Decimal has none, hence one less
    // than the point.
    const int exponent = d.point - 1;
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
  } else if (d.point <= 0) {
    out.push_back('0');
    out.push_back(culture.decimalSeparator);
    out.append(static_cast<size_t>(-d.point), '0');
    out += d.digits;
  } else if (d.point >= n) {
    out += d.digits;
    out.append(static_cast<size_t>(d.point - n), '0');
  } else {
    out.append(d.digits, 0, static_cast<size_t>(d.point));
    out.push_back(culture.decimalSeparator);
    out.append(d.digits, static_cast<size_t>(d.point));
  }
}

struct StandardFormat {
  char kind = 0;  // upper-case letter, 0 for a custom format
  // -1 means no precision was written, which is distinct from an explicit 0 as in "F0".
  int precision = -1;
};

// A letter followed by nothing but digits is a standard format; anything else is custom.
StandardFormat ParseStandard(std::string_view format) {
  if (format.empty()) return {'G', -1};
  const char c = format[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return {};
  int precision = -1;
  if (format.size() > 1) {
    if (format.size() > 3) throw FormatError(fmt::format("format \"{}\": precision above 99", format));
    precision = 0;
    for (char digit : format.substr(1)) {
      // With a non-digit here, as in "x#", the text is custom and its letter is copied as a
      // literal.
      if (digit < '0' || digit > '9') return {};
      precision = precision * 10 + (digit - '0');
    }
  }
  // Clearing this bit turns a lower-case ASCII letter into upper case; it is valid only because c
  // was checked to be a letter.
  const char kind = static_cast<char>(c & ~0x20);
  switch (kind) {
    case 'F':
    case 'N':
    case 'D': return {kind, precision};
    case 'R':
    case 'G':
      if (precision >= 0) throw FormatError(fmt::format("format \"{}\": {} takes no precision", format, c));
      return {kind, precision};
    default: throw FormatError(fmt::format("format \"{}\": unsupported standard format", format));
  }
}

// The text is set for literals only and is a view into the format, which must outlive the tokens.
struct Token {
  enum Type { Literal, Zero, Hash, Point, Comma, Percent } type;
  std::string_view text;
  bool IsDigit() const { return type == Zero || type == Hash; }
};

std::vector<Token> Tokenize(std::string_view format) {
  std::vector<Token> tokens;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    switch (c) {
      case '0': tokens.push_back({Token::Zero, {}}); break;
      case '#': tokens.push_back({Token::Hash, {}}); break;
      case '.': tokens.push_back({Token::Point, {}}); break;
      case ',': tokens.push_back({Token::Comma, {}}); break;
      case '%': tokens.push_back({Token::Percent, {}}); break;
      case ';': throw FormatError(fmt::format("format \"{}\": sections are not supported", format));
      case '\\':
        if (i + 1 >= format.size()) throw FormatError(fmt::format("format \"{}\": ends with '\\'", format));
        tokens.push_back({Token::Literal, format.substr(++i, 1)});
        break;
      case '\'':
      case '"': {
        // Only the same quote character closes the literal, so the other kind can stand inside it;
        // a backslash in between is plain text.
        const size_t close = format.find(c, i + 1);
        if (close == std::string_view::npos) {
          throw FormatError(fmt::format("format \"{}\": unterminated quote", format));
        }
        tokens.push_back({Token::Literal, format.substr(i + 1, close - i - 1)});
        i = close;
        break;
      }
      // An 'e' is refused only when a '0' follows, directly or after a sign: "0E+0" throws,
      // whereas the 'E' in "0 Ex" is copied.
      case 'E':
      case 'e': {
        size_t next = i + 1;
        if (next < format.size() && (format[next] == '+' || format[next] == '-')) ++next;
        if (next < format.size() && format[next] == '0') {
          throw FormatError(fmt::format("format \"{}\": exponent formats are not supported", format));
        }
        tokens.push_back({Token::Literal, format.substr(i, 1)});
        break;
      }
      default: tokens.push_back({Token::Literal, format.substr(i, 1)});
    }
  }
  return tokens;
}

void AppendCustom(std::string& out, Decimal d, std::string_view format, NumberCulture culture) {
  const std::vector<Token> tokens = Tokenize(format);
  // Without a point this stays at the token count, so every digit slot counts as an integer slot.
  // Only the first point matters; later ones print nothing.
  size_t pointAt = tokens.size();
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].type == Token::Point) {
      pointAt = i;
      break;
    }
  }

  // Every integer slot from the first '0' on is always filled.
  int integerSlots = 0, firstZeroSlot = -1, lastIntegerSlot = -1;
  for (size_t i = 0; i < pointAt; ++i) {
    if (!tokens[i].IsDigit()) continue;
    if (tokens[i].type == Token::Zero && firstZeroSlot < 0) firstZeroSlot = integerSlots;
    ++integerSlots;
    lastIntegerSlot = static_cast<int>(i);
  }
  // "#,##0" has four slots with the first '0' in slot 3, so at least one digit; "0##" requires
  // three.
  const int minIntegerDigits = firstZeroSlot < 0 ? 0 : integerSlots - firstZeroSlot;

  // Commas directly behind the last integer slot each divide by 1000: "0,," moves the point of
  // 1234567 from 7 to 1 and prints "1". A literal in between ends the run.
  int scaling = 0;
  if (lastIntegerSlot >= 0) {
    for (size_t i = static_cast<size_t>(lastIntegerSlot) + 1; i < pointAt && tokens[i].type == Token::Comma;
         ++i) {
      ++scaling;
    }
  }
  // A comma groups only with a digit slot both before and after it.
  bool grouped = false;
  bool seenSlot = false;
  for (size_t i = 0; i < pointAt && static_cast<int>(i) < lastIntegerSlot; ++i) {
    if (tokens[i].IsDigit()) seenSlot = true;
    if (tokens[i].type == Token::Comma && seenSlot) grouped = true;
  }

  int maxDecimals = 0, minDecimals = 0, percents = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].type == Token::Percent) ++percents;
    if (i > pointAt && tokens[i].IsDigit()) {
      ++maxDecimals;
      // The last '0' decides, so every slot up to it is filled: "0.0#0" shows at least three
      // decimals.
      if (tokens[i].type == Token::Zero) minDecimals = maxDecimals;
    }
  }

  // Scaling precedes rounding, so 0.125 under "0%" becomes 12.5 and then "13%". Zero keeps point
  // 0, otherwise "#%" would print it as "00%".
  if (!d.IsZero()) d.point += 2 * percents - 3 * scaling;
  d.Round(maxDecimals);

  std::string integer = d.IntegerDigits();
  if (static_cast<int>(integer.size()) < minIntegerDigits) {
    integer.insert(0, static_cast<size_t>(minIntegerDigits) - integer.size(), '0');
  }
  // Starts with all allowed decimals, then drops zeros down to the minimum: 1.5 under "0.0#" goes
  // from "50" to "5".
  std::string fraction;
  for (int i = 0; i < maxDecimals; ++i) fraction.push_back(d.FractionDigit(i));
  while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') fraction.pop_back();

  // The minus precedes the whole pattern, literals included: -5 under "$0" gives "-$5".
  if (d.negative && !d.IsZero()) out.push_back('-');
  const long length = static_cast<long>(integer.size());
  // Separators follow the digits left in the number, not the place of the comma in the format, so
  // "#,0" gives "1,234,567".
  const auto emitDigit = [&](long index) {
    if (grouped && index > 0 && (length - index) % 3 == 0) out.push_back(culture.groupSeparator);
    out.push_back(integer[static_cast<size_t>(index)]);
  };
  int integerSlot = 0;
  size_t fractionSlot = 0;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    switch (t.type) {
      case Token::Literal: out += t.text; break;
      case Token::Percent: out.push_back('%'); break;
      case Token::Comma: break;
      case Token::Point:
        // The separator goes when no decimals remain: 3 under "0.##" is "3".
        if (i == pointAt && !fraction.empty()) out.push_back(culture.decimalSeparator);
        break;
      case Token::Zero:
      case Token::Hash:
        if (i > pointAt) {
          if (fractionSlot < fraction.size()) out.push_back(fraction[fractionSlot]);
          ++fractionSlot;
        } else {
          // Slots take digits from the right; the first slot also takes every surplus digit.
          const long at = length - integerSlots + integerSlot;
          for (long index = integerSlot == 0 ? 0 : at; index <= at; ++index) {
            if (index >= 0) emitDigit(index);
          }
          ++integerSlot;
        }
        break;
    }
  }
}

// Returns true when it has written the text, which tells the caller to stop.
bool AppendNonFinite(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
  } else if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
  } else {
    return false;
  }
  return true;
}

template <typename Float>
void AppendFloat(std::string& out, Float value, std::string_view format, NumberCulture culture) {
  // Runs before the NaN test, so an unsupported standard format throws whatever the value is.
  const StandardFormat standard = ParseStandard(format);
  if (standard.kind == 'D') throw FormatError(fmt::format("format \"{}\" needs an integer", format));
  if (AppendNonFinite(out, value)) return;
  const Decimal d = FromFloat(value);
  switch (standard.kind) {
    case 'F': AppendFixed(out, d, standard.precision < 0 ? 2 : standard.precision, false, culture); break;
    case 'N': AppendFixed(out, d, standard.precision < 0 ? 2 : standard.precision, true, culture); break;
    case 'R':
    // The limit bounds fixed notation, not the digits shown: 16777216 as a float has point 8 and
    // prints "1.6777216E+07", as a double "16777216".
    case 'G': AppendShortest(out, d, std::is_same_v<Float, float> ? 7 : 15, culture); break;
    default: AppendCustom(out, d, format, culture);
  }
}

}  // namespace

// Sign and magnitude come separately, so the most negative 64-bit integer needs no special case.
void NumberFormat::AppendInteger(std::string& out, bool negative, uint64_t magnitude, std::string_view format,
                                 NumberCulture culture) {
  const StandardFormat standard = ParseStandard(format);
  const Decimal d = FromInteger(negative, magnitude);
  switch (standard.kind) {
    case 'D': {
      char buffer[24];
      auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
      const size_t length = static_cast<size_t>(end - buffer);
      if (negative && magnitude != 0) out.push_back('-');
      // The precision counts digits without the sign, and the zeros follow the minus: -5 with "D3"
      // gives "-005".
      if (standard.precision > static_cast<int>(length)) out.append(standard.precision - length, '0');
      out.append(buffer, length);
      break;
    }
    case 'F': AppendFixed(out, d, standard.precision < 0 ? 2 : standard.precision, false, culture); break;
    case 'N': AppendFixed(out, d, standard.precision < 0 ? 2 : standard.precision, true, culture); break;
    case 'R':
    // No integer's point can exceed this limit, so integers never take the exponent form.
    case 'G': AppendShortest(out, d, std::numeric_limits<int>::max(), culture); break;
    default: AppendCustom(out, d, format, culture);
  }
}

// Stays in float all the way, since widening 0.1f to double would bring out digits such as
// 0.10000000149011612.
void NumberFormat::AppendTo(std::string& out, float value, std::string_view format, NumberCulture culture) {
  AppendFloat(out, value, format, culture);
}

void NumberFormat::AppendTo(std::string& out, double value, std::string_view format, NumberCulture culture) {
  AppendFloat(out, value, format, culture);
}

std::string NumberFormat::Format(float value, std::string_view format, NumberCulture culture) {
  std::string out;
  AppendFloat(out, value, format, culture);
  return out;
}

std::string NumberFormat::Format(double value, std::string_view format, NumberCulture culture) {
  std::string out;
  AppendFloat(out, value, format, culture);
  return out;
}

std::string NumberFormat::RoundTrip(float value) { return Format(value, "R"); }
std::string NumberFormat::RoundTrip(double value) { return Format(value, "R"); }

}  // namespace engine
