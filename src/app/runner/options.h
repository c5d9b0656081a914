#pragma once
// Command-line options of `party`.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;  // --help: the usage, and nothing else
  bool headless = false;
  bool fullscreen = false;
  int fps = 60;
  std::uint32_t seed = 1;  // --seed; see launchSeed
  bool seedGiven = false;
  std::string assets;             // asset root; empty: the front end's default
  std::string dataDir;            // settings folder; empty: the front end's default
  std::string scene = "0";        // build index or scene name to start in
  std::optional<double> seconds;  // stop after this much game time
  std::string script;
  std::string logFile;  // empty: standard output
  int width = 1280, height = 720;
};

// Parses the arguments after the program name. Throws std::invalid_argument
// with a message fit for the user.
Options parseOptions(const std::vector<std::string>& args);
// The game's dice for this launch: the seed given; without one, the fixed
// default headless (a script replays the same game) and a new seed for each
// window, so no two launches ask the grown-up gate's questions in one order.
std::uint32_t launchSeed(const Options& options);
// What `party --help` prints, and its first lines, shown after a bad option.
std::string usage();
std::string synopsis();

}  // namespace app
