#include "platform/log.h"

#include <algorithm>
#include <cstdio>

namespace platform {

void Log::write(LogLevel level, std::string_view text) {
  LogLine line{now_ ? now_() : 0.0, level, std::string(text)};
  lines_.push_back(line);
  if (sink_) sink_(lines_.back());
}

bool Log::contains(std::string_view text) const { return count(text) > 0; }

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
