/*
 * Turns the words of the command line into Options, or throws std::invalid_argument with a message
 * fit to show the user. parseOptions() walks the words once and hands numbers to parseInteger()
 * and parseSeconds(), which check the text with isDecimal() before the library converts it.
 * launchSeed() then settles the seed from the parsed result.
 */
#include "app/runner/options.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string_view>

namespace app {

namespace {
// The number readers of the standard library skip leading spaces and take
// hexadecimal ("0x10"): an option takes plain decimal digits only.
bool isDecimal(const std::string& text, std::string_view allowed) {
  if (text.empty()) return false;
  // The first character is held to a stricter rule than the rest: a digit, or a point where points
  // are allowed. "-5" and "+5" are refused even when the signs are allowed for an exponent. The
  // cast is needed because isdigit is undefined for negative char values.
  if (!std::isdigit(static_cast<unsigned char>(text[0])) && !(text[0] == '.' && allowed.find('.') != allowed.npos))
    return false;
  return std::all_of(text.begin(), text.end(), [&](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || allowed.find(c) != std::string_view::npos;
  });
}

long long parseInteger(const std::string& option, const std::string& text, long long lo, long long hi) {
  std::size_t used = 0;
  long long v = 0;
  try {
    // Refused text leaves used at 0, which cannot match the length of "12a" and so reaches the
    // error below. Empty text would match, hence its own test there. A number too big for long
    // long throws and is brought to the same error.
    v = isDecimal(text, "") ? std::stoll(text, &used) : 0;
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
    // "1.5e2" gives 150. "1e" passes isDecimal(), but stod reads only the "1", so used is 1
    // against a length of 2 and it is refused. Empty text keeps v at -1 and fails the range test.
    if (isDecimal(text, ".eE+-")) v = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !(v >= 0) || v > 1e7)
    throw std::invalid_argument(option + " takes a number of seconds, not '" + text + "'");
  return v;
}
}  // namespace

std::string synopsis() {
  // Written by hand, like the list in usage(): an option added to parseOptions() has to be added
  // to both.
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
         "                      (default: 1 headless, a new one each time the window opens)\n"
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
  // A repeated option overwrites the earlier value, so the last one wins.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i past the value so the loop does not read it as an option. The next word is taken
    // whatever it looks like: "--scene --help" asks for a scene named "--help".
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
    else if (a == "--seed") {
      // The upper limit is the largest 32-bit value, so the cast loses nothing. seedGiven lets
      // launchSeed() tell a seed that was asked for from the default, even when the two are equal.
      o.seed = static_cast<std::uint32_t>(parseInteger(a, value(), 0, UINT32_MAX));
      o.seedGiven = true;
    }
    else if (a == "--assets")
      o.assets = value();
    else if (a == "--data-dir")
      o.dataDir = value();
    else if (a == "--scene")
      o.scene = value();
    else if (a == "--seconds")
      o.seconds = parseSeconds(a, value());
    else if (a == "--script") {
      o.script = value();
      // Here and not only where the runner reads it: the window plays no script.
      std::error_code error;
      // With the error_code a path that does not exist gives false instead of throwing; a missing
      // file is left for whoever reads the script.
      if (std::filesystem::is_directory(o.script, error))
        throw std::invalid_argument("--script takes a file, not the folder '" + o.script + "'");
    }
    else if (a == "--log")
      o.logFile = value();
    else if (a == "--size") {
      const std::string& v = value();
      auto x = v.find('x');
      if (x == std::string::npos) throw std::invalid_argument("--size takes WxH, for example 1280x720");
      // "1280x720" is split at the first x. "x720" fails on its empty width and "1280x720x2" on
      // the height "720x2", both through parseInteger().
      o.width = static_cast<int>(parseInteger(a, v.substr(0, x), 64, 16384));
      o.height = static_cast<int>(parseInteger(a, v.substr(x + 1), 64, 16384));
    } else {
      throw std::invalid_argument("unknown option '" + a + "'");
    }
  }
  return o;
}

std::uint32_t launchSeed(const Options& options) {
  // Headless runs keep the default seed and so can be repeated; a window without --seed draws a
  // new one at each call.
  if (options.seedGiven || options.headless) return options.seed;
  return std::random_device{}();
}

}  // namespace app
