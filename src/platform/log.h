#pragma once
// The game's log: normal and error lines, each stamped with the game time.
// Every line stays readable for tests and for the runner's expectations.
//
// Lines often echo what a file held (a name, a key): every line goes
// through readableLine on its way in, so what a file holds can neither split
// a line, nor drive the terminal, nor make a line of a size no one reads.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Error };

struct LogLine {
  double time = 0;
  LogLevel level = LogLevel::Info;
  std::string text;
};

// The text as one line: control characters written out ("\n", "\x1b"), and
// each value between single quotes cut to kLongestQuoted characters ("...").
std::string readableLine(std::string_view text);
constexpr std::size_t kLongestQuoted = 200;

class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  void info(std::string_view text) { write(LogLevel::Info, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  const std::vector<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  std::size_t count(std::string_view text) const;
  std::size_t errorCount() const;
  void clear() { lines_.clear(); }

  void setSink(Sink sink) { sink_ = std::move(sink); }
  void setClock(std::function<double()> now) { now_ = std::move(now); }

  // "1.250 info play game"
  static std::string format(const LogLine& line);

 private:
  std::vector<LogLine> lines_;
  Sink sink_;
  std::function<double()> now_;
};

}  // namespace platform
