/*
 * Stores log lines and passes each one on to the sink if one is set. Text goes through
 * readableLine before it is stored, so the searches, the sink and format all work on the cleaned
 * text.
 */
#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

void appendEscaped(std::string& out, char ch) {
  const auto c = static_cast<unsigned char>(ch);
  // Bytes from 0x80 up pass unchanged, which keeps UTF-8 text whole.
  if (c >= 0x20 && c != 0x7f) {
    out += ch;
    return;
  }
  switch (ch) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: {
      char code[8];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      out += code;
    }
  }
}

}  // namespace

std::string readableLine(std::string_view text) {
  std::string out;
  out.reserve(std::min<std::size_t>(text.size(), 4 * kLongestQuoted));
  bool quoted = false;
  std::size_t inQuote = 0;  // characters of the current quoted value so far
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\'') {
      quoted = !quoted;
      inQuote = 0;
      out += ch;
      continue;
    }
    // Counts input characters, before escaping. A quoted value of 250 characters keeps its first
    // 200, followed by the dots.
    if (quoted && ++inQuote > kLongestQuoted) {
      // Skip to the value's closing quote: what is past the cut is left out.
      const std::size_t close = text.find('\'', i);
      out += "...";
      if (close == std::string_view::npos) break;
      // One before the quote, because the loop's ++i then lands on it and the branch above ends
      // the quoted value.
      i = close - 1;
      inQuote = 0;
      continue;
    }
    appendEscaped(out, ch);
  }
  return out;
}

void Log::write(LogLevel level, std::string_view text) {
  LogLine line{now_ ? now_() : 0.0, level, readableLine(text)};
  lines_.push_back(line);
  if (sink_) sink_(lines_.back());
}

bool Log::contains(std::string_view text) const { return count(text) > 0; }

// Compares whole lines, not parts of them, and against the stored form: a text with a raw line
// break matches nothing.
std::size_t Log::count(std::string_view text) const {
  return static_cast<std::size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

std::size_t Log::errorCount() const {
  return static_cast<std::size_t>(
      std::count_if(lines_.begin(), lines_.end(), [](const LogLine& l) { return l.level == LogLevel::Error; }));
}

std::string Log::format(const LogLine& line) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%.3f", line.time);
  return std::string(stamp) + (line.level == LogLevel::Error ? " error " : " info ") + line.text;
}

}  // namespace platform
