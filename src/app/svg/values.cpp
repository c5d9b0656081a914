/*
 * Turns the text of SVG attributes into numbers, lengths, colours and matrices. NumberReader walks
 * one text with a position that its methods share and move forward, and the parse functions are
 * built on it. They report text they cannot read as nullopt, so callers can keep a default or
 * inherited value. Numbers are read without the C library's locale and held within kLargestNumber
 * either way, so later arithmetic starts from finite values.
 */
#include "app/svg/values.h"

#include <cmath>

namespace svg {

namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

double clampNumber(double v) { return std::clamp(v, -kLargestNumber, kLargestNumber); }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
}  // namespace

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Skips white space and at most one comma. In "1,,2" the second comma is left in place, so the
// next number() fails and does not quietly read 2.
void NumberReader::skipSeparators() {
  bool comma = false;
  while (at_ < text_.size() && (isSpace(text_[at_]) || (!comma && text_[at_] == ','))) {
    comma = comma || text_[at_] == ',';
    ++at_;
  }
}

bool NumberReader::atEnd() {
  skipSeparators();
  return at_ >= text_.size();
}

char NumberReader::peek() {
  skipSeparators();
  return at_ < text_.size() ? text_[at_] : 0;
}

// Stops at the first character that cannot belong to the number, so "10-5" reads as 10 and then
// -5, and "1.5.5" as 1.5 and then 0.5. On failure only the separators have been passed.
std::optional<double> NumberReader::number() {
  skipSeparators();
  std::size_t i = at_;
  const std::size_t n = text_.size();
  bool negative = false;
  if (i < n && (text_[i] == '+' || text_[i] == '-')) negative = text_[i++] == '-';
  // The digits as an integer and a power of ten: exact for what art holds,
  // and free of the locale that strtod would follow.
  double mantissa = 0;
  int exponent = 0, digits = 0;
  const std::size_t digitsStart = i;
  while (i < n && isDigit(text_[i])) {
    // Leading zeros do not use up the 18 digits. Further whole digits only raise the exponent, and
    // further decimals are dropped. "1.25" becomes 125 with exponent -2.
    if (digits < 18) {
      mantissa = mantissa * 10 + (text_[i] - '0');
      if (mantissa != 0) ++digits;
    } else {
      ++exponent;
    }
    ++i;
  }
  bool any = i > digitsStart;
  if (i < n && text_[i] == '.') {
    ++i;
    while (i < n && isDigit(text_[i])) {
      if (digits < 18) {
        mantissa = mantissa * 10 + (text_[i] - '0');
        if (mantissa != 0) ++digits;
        --exponent;
      }
      any = true;
      ++i;
    }
  }
  if (!any) return std::nullopt;
  // An exponent only when digits follow the 'e': "1em" is a number and a unit.
  if (i < n && (text_[i] == 'e' || text_[i] == 'E')) {
    // Looks ahead with its own index, so an 'e' without digits after it stays unread for the
    // caller to take as part of a unit.
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < n && (text_[j] == '+' || text_[j] == '-')) negativeExponent = text_[j++] == '-';
    if (j < n && isDigit(text_[j])) {
      int e = 0;
      while (j < n && isDigit(text_[j])) {
        // The cap keeps a very long exponent from overflowing the int; the remaining digits are
        // still passed over.
        if (e < 10000) e = e * 10 + (text_[j] - '0');
        ++j;
      }
      exponent += negativeExponent ? -e : e;
      i = j;
    }
  }
  at_ = i;
  // Powers beyond 400 are already infinite or zero in a double. Zero times infinity, as in
  // "0e999", gives the NaN that the next line turns back into 0.
  double value = exponent == 0 ? mantissa : mantissa * std::pow(10.0, std::clamp(exponent, -400, 400));
  if (std::isnan(value)) value = 0;
  return clampNumber(negative ? -value : value);
}

// Takes one character only, so "01" is two flags, where number() would read a single 1.
std::optional<bool> NumberReader::flag() {
  skipSeparators();
  if (at_ < text_.size() && (text_[at_] == '0' || text_[at_] == '1')) return text_[at_++] == '1';
  return std::nullopt;
}

std::optional<double> parseNumber(std::string_view text) {
  NumberReader r(trim(text));
  auto v = r.number();
  if (!v || !r.rest().empty()) return std::nullopt;
  return v;
}

// A percentage keeps its number for the caller to scale, as only the caller knows what it is a
// part of. Other units become pixels: "72pt" gives 72 * 96 / 72 = 96. An unknown unit gives
// nullopt.
std::optional<Length> parseLength(std::string_view text) {
  text = trim(text);
  NumberReader r(text);
  auto v = r.number();
  if (!v) return std::nullopt;
  std::string_view unit = r.rest();
  struct Unit {
    std::string_view name;
    double pixels;
  };
  static constexpr Unit units[] = {{"", 1},           {"px", 1},         {"pt", 96.0 / 72}, {"pc", 16},
                                   {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96},        {"em", 16}};
  if (unit == "%") return Length{*v, true};
  for (const Unit& u : units)
    if (unit == u.name) return Length{clampNumber(*v * u.pixels), false};
  return std::nullopt;
}

std::optional<Colour> parseColour(std::string_view text) {
  text = trim(text);
  if (text == "transparent") return Colour{0, 0, 0, 0};
  if (!text.empty() && text[0] == '#') {
    std::string_view hex = text.substr(1);
    int v[8];
    for (std::size_t i = 0; i < hex.size() && i < 8; ++i)
      if ((v[i] = hexDigit(hex[i])) < 0) return std::nullopt;
    if (hex.size() == 3 || hex.size() == 4) {
      // One digit stands for the same digit twice, which is a multiplication by 17: a is 10, and
      // 10 * 17 = 170 = 0xaa.
      Colour c{v[0] * 17 / 255.0f, v[1] * 17 / 255.0f, v[2] * 17 / 255.0f, 1};
      if (hex.size() == 4) c.a = v[3] * 17 / 255.0f;
      return c;
    }
    if (hex.size() == 6 || hex.size() == 8) {
      Colour c{(v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f, 1};
      if (hex.size() == 8) c.a = (v[6] * 16 + v[7]) / 255.0f;
      return c;
    }
    return std::nullopt;
  }
  bool alpha = startsWith(text, "rgba(");
  if (alpha || startsWith(text, "rgb(")) {
    if (text.back() != ')') return std::nullopt;
    // The check for ')' above also ensures the text is long enough for these lengths. "rgb(1,2,3)"
    // has 10 characters, so 5 are taken from position 4: "1,2,3".
    NumberReader r(text.substr(alpha ? 5 : 4, text.size() - (alpha ? 6 : 5)));
    float channel[4] = {0, 0, 0, 1};
    for (int i = 0; i < (alpha ? 4 : 3); ++i) {
      auto n = r.number();
      if (!n) return std::nullopt;
      bool percent = r.peek() == '%';
      if (percent) r.advance();
      // Colour channels run to 255 and alpha to 1, but any of them may be a percentage: 51 and
      // "20%" both give 0.2.
      double scale = i == 3 ? (percent ? 100 : 1) : (percent ? 100 : 255);
      channel[i] = static_cast<float>(std::clamp(*n / scale, 0.0, 1.0));
    }
    if (!r.atEnd()) return std::nullopt;
    return Colour{channel[0], channel[1], channel[2], channel[3]};
  }
  return std::nullopt;
}

// Empty text gives the identity matrix. One unreadable step makes the whole list nullopt, so part
// of a transform is not applied.
std::optional<Matrix> parseTransform(std::string_view text) {
  Matrix m;
  NumberReader r(text);
  for (;;) {
    if (r.atEnd()) return m;
    std::string_view rest = r.rest();
    std::size_t open = rest.find('(');
    if (open == std::string_view::npos) return std::nullopt;
    std::string_view name = trim(rest.substr(0, open));
    std::size_t close = rest.find(')', open);
    if (close == std::string_view::npos) return std::nullopt;
    auto args = parseNumberList(rest.substr(open + 1, close - open - 1));
    if (!args) return std::nullopt;
    const std::vector<double>& v = *args;
    for (std::size_t i = 0; i < close + 1; ++i) r.advance();
    Matrix t;
    if (name == "matrix" && v.size() == 6) {
      t = {v[0], v[1], v[2], v[3], v[4], v[5]};
    } else if (name == "translate" && (v.size() == 1 || v.size() == 2)) {
      t = Matrix::translate(v[0], v.size() == 2 ? v[1] : 0);
    } else if (name == "scale" && (v.size() == 1 || v.size() == 2)) {
      t = Matrix::scale(v[0], v.size() == 2 ? v[1] : v[0]);
    } else if (name == "rotate" && (v.size() == 1 || v.size() == 3)) {
      t = Matrix::rotate(v[0]);
      // Moves the given point to the origin, turns, and moves back, so that point stays where it
      // was.
      if (v.size() == 3) t = Matrix::translate(v[1], v[2]) * t * Matrix::translate(-v[1], -v[2]);
    } else if ((name == "skewX" || name == "skewY") && v.size() == 1) {
      double k = std::tan(v[0] * (3.14159265358979323846 / 180));
      if (!std::isfinite(k) || std::abs(k) > kLargestNumber) return std::nullopt;
      t = name == "skewX" ? Matrix{1, 0, k, 1, 0, 0} : Matrix{1, k, 0, 1, 0, 0};
    } else {
      return std::nullopt;
    }
    // Steps multiply on the right, so the last one written acts first: "translate(10) scale(2)"
    // takes x = 3 to 6 and then to 16.
    m = m * t;
    if (!m.finite()) return std::nullopt;
  }
}

// All or nothing: one bad entry loses the list, while blank text gives an empty list and not
// nullopt.
std::optional<std::vector<double>> parseNumberList(std::string_view text) {
  std::vector<double> out;
  NumberReader r(text);
  while (!r.atEnd()) {
    auto n = r.number();
    if (!n) return std::nullopt;
    out.push_back(*n);
  }
  return out;
}

}  // namespace svg
