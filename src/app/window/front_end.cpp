/*
 * Turns the command line into one of two runs and returns its exit status. Both take the same
 * options, with the seed already settled. The windowed run loops over frames until the game says
 * stop, while the offscreen one hands the runner hooks that add the drawing needed for photos and
 * screenshots.
 */
#include "app/window/front_end.h"

#include "app/window/photo_taker.h"
#include "app/window/shot_taker.h"
#include "app/window/window_game.h"
#include "platform/photo_album.h"
#include "platform/physics/display.h"

namespace app {

namespace {

int runWindow(const Options& options, std::ostream& out, std::ostream& err, WindowGame::Clock::time_point launched) {
  WindowGame game(options, out, err, launched);
  if (!game.start()) return game.status();
  while (game.frame()) {
  }
  return game.status();
}

int runOffscreen(const Options& options, std::ostream& out, std::ostream& err) {
  Runner runner(options, out, err);
  // Both hooks capture this by reference, so it is built before them and must stay alive until the
  // run is over.
  ShotTaker shots(options.width, options.height);
  RunnerHooks hooks;
  hooks.setUp = [&](platform::Engine& engine, const Options& o) {
    if (auto* display = platform::Display::find(engine)) display->setSize(o.width, o.height);
    installPhotoTaker(engine, shots);
  };
  hooks.addCommands = [&](ScriptCommands& commands) { addShotCommand(commands, shots); };
  if (!runner.prepare(hooks)) return runner.status();
  const int status = runner.run(hooks);
  // The last photo is on the disk, and told, before the drawing goes.
  if (auto* album = platform::PhotoAlbum::find(runner.engine())) album->finishWriting();
  out << runner.summary() << "\n";
  return status;
}

}  // namespace

int runParty(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const std::string& defaultAssets, const std::string& defaultDataDir) {
  // Taken before the arguments are parsed, so a time measured from it includes that work.
  const WindowGame::Clock::time_point launched = WindowGame::Clock::now();
  auto options = parseCommandLine(args, err, defaultAssets, defaultDataDir);
  if (!options) return kExitBadInput;
  if (options->help) {
    out << usage();
    return kExitOk;
  }
  options->seed = launchSeed(*options);
  return options->headless ? runOffscreen(*options, out, err) : runWindow(*options, out, err, launched);
}

}  // namespace app
