#include "app/runner/options.h"

#include <cstdint>
#include <stdexcept>

namespace app {

namespace {
long long parseInteger(const std::string& option, const std::string& text, long long lo, long long hi) {
  std::size_t used = 0;
  long long v = 0;
  try {
    v = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || text.empty() || v < lo || v > hi)
    throw std::invalid_argument(option + " takes a whole number from " + std::to_string(lo) + " to " +
                                std::to_string(hi) + ", not '" + text + "'");
  return v;
}

double parseSeconds(const std::string& option, const std::string& text) {
  std::size_t used = 0;
  double v = -1;
  try {
    v = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !(v >= 0) || v > 1e7)
    throw std::invalid_argument(option + " takes a number of seconds, not '" + text + "'");
  return v;
}
}  // namespace

std::string synopsis() {
  return "usage: party [--headless] [--fullscreen] [--size WxH] [--fps N] [--seed N]\n"
         "             [--assets DIR] [--data-dir DIR] [--scene INDEX|NAME] [--seconds S]\n"
         "             [--script FILE] [--log FILE] [--help]\n";
}

std::string usage() {
  return synopsis() +
         "\n"
         "  --headless          play without a window, frame by frame, as fast as the machine allows\n"
         "  --fullscreen        fill the screen\n"
         "  --size WxH          the window, or the screenshots headless (default 1280x720)\n"
         "  --fps N             frames a second of a headless run (default 60)\n"
         "  --seed N            the game's dice: the same seed plays the same game\n"
         "  --assets DIR        where the game's files are\n"
         "  --data-dir DIR      where the settings are kept (default: the user's data folder)\n"
         "  --scene INDEX|NAME  start in this scene of the build list (default 0, the splash)\n"
         "  --seconds S         stop after S seconds of game time\n"
         "  --script FILE       play a script of taps, waits and expectations (see README.md)\n"
         "  --log FILE          write the log there instead of to the terminal\n"
         "  --help              show this\n";
}

Options parseOptions(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--headless")
      o.headless = true;
    else if (a == "--fullscreen")
      o.fullscreen = true;
    else if (a == "--fps")
      o.fps = static_cast<int>(parseInteger(a, value(), 1, 1000));
    else if (a == "--seed")
      o.seed = static_cast<std::uint32_t>(parseInteger(a, value(), 0, UINT32_MAX));
    else if (a == "--assets")
      o.assets = value();
    else if (a == "--data-dir")
      o.dataDir = value();
    else if (a == "--scene")
      o.scene = value();
    else if (a == "--seconds")
      o.seconds = parseSeconds(a, value());
    else if (a == "--script")
      o.script = value();
    else if (a == "--log")
      o.logFile = value();
    else if (a == "--size") {
      const std::string& v = value();
      auto x = v.find('x');
      if (x == std::string::npos) throw std::invalid_argument("--size takes WxH, for example 1280x720");
      o.width = static_cast<int>(parseInteger(a, v.substr(0, x), 64, 16384));
      o.height = static_cast<int>(parseInteger(a, v.substr(x + 1), 64, 16384));
    } else {
      throw std::invalid_argument("unknown option '" + a + "'");
    }
  }
  return o;
}

}  // namespace app
