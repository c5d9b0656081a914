#pragma once
// Reads the values SVG attributes hold: numbers, lengths, colours, lists of
// numbers and transform lists. Each reader is tolerant of a bad value (it
// says so instead of guessing) and never gives a number that is not finite.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/svg/geometry.h"

namespace svg {

// Any finite number is cut to this size, so sums of them stay finite.
constexpr double kLargestNumber = 1e9;

// A cursor over a value's text: reads numbers one after another, with the
// spaces and commas between them.
class NumberReader {
 public:
  explicit NumberReader(std::string_view text) : text_(text) {}
  // The next number, or nullopt (leaving the cursor) when none is next.
  std::optional<double> number();
  // An arc's flag: a single '0' or '1', which may touch what follows ("01").
  std::optional<bool> flag();
  void skipSeparators();
  bool atEnd();
  // The next character after separators, 0 at the end.
  char peek();
  void advance() { ++at_; }
  std::string_view rest() const { return text_.substr(at_); }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// The whole text as one number ("12", " -1.5e2 "); nullopt for anything else.
std::optional<double> parseNumber(std::string_view text);

struct Length {
  double value = 0;
  bool percent = false;
};
// A length in user units (px, pt, mm, cm, in, pc, em taken as 16 px) or a percentage.
std::optional<Length> parseLength(std::string_view text);

// A colour as straight RGBA in 0..1: #rgb, #rrggbb, rgb(...), "transparent".
struct Colour {
  float r = 0, g = 0, b = 0, a = 1;
};
std::optional<Colour> parseColour(std::string_view text);

// "translate(..) rotate(..) ..." as one matrix; nullopt when the list is bad
// (the element is then drawn untransformed, as the standard has it).
std::optional<Matrix> parseTransform(std::string_view text);

// A list of numbers ("2 18", "1,2, 3"); nullopt when any of it is not a number.
std::optional<std::vector<double>> parseNumberList(std::string_view text);

std::string_view trim(std::string_view text);

}  // namespace svg
