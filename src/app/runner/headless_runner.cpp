/*
 * Sets up the engine, feeds it script lines and plays frames until something ends the run.
 * runHeadless() parses the command line, then takes a Runner through prepare(), run() and
 * summary(). prepare() has to succeed before run() or step(), as both use the engine it makes.
 * step() is one turn of the loop and keeps its place in the script in members, so a caller may own
 * the loop instead of run(). A failure sets status_ before false is returned, and that becomes the
 * exit status.
 */
#include "app/runner/headless_runner.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/runner/input_commands.h"
#include "app/runner/photo_command.h"
#include "game_registration.h"
#include "platform/engine.h"
#include "platform/photo_album.h"
#include "platform/physics/display.h"
#include "platform/register_platform.h"
#include "shell/party_record.h"

namespace app {

namespace fs = std::filesystem;

namespace {
// The reason names the file already when the loader refused it; a file that
// could not be read is named by its own line too.
std::string describeRefusal(const platform::Engine::RefusedScene& refused) {
  if (refused.reason.find(refused.file) != std::string::npos) return refused.reason;
  return refused.file + ": " + refused.reason;
}

// Asset paths come from scene content; keep them inside the asset root.
bool safeAssetPath(const std::string& path) {
  fs::path p(path);
  if (p.is_absolute() || path.empty()) return false;
  // Whole path components are compared: "a..b.png" passes, while "a/../b.png" is refused even
  // though it would end up inside the root.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

Runner::Runner(Options options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

Runner::~Runner() = default;

bool Runner::prepare(const RunnerHooks& hooks) {
  std::ostream* logOut = &out_;
  if (!options_.logFile.empty()) {
    logFile_ = std::make_unique<std::ofstream>(options_.logFile);
    if (!*logFile_) {
      err_ << "party: cannot write the log file '" << options_.logFile << "'\n";
      status_ = kExitBadInput;
      return false;
    }
    logOut = logFile_.get();
  }

  fs::path assets = options_.assets;
  platform::EngineConfig config;
  config.seed = options_.seed;
  // The callbacks hold their own copy of the asset path, because the local one is gone once
  // prepare() returns while the engine goes on reading.
  config.readAsset = [assets](const std::string& path) -> std::optional<std::string> {
    if (!safeAssetPath(path)) return std::nullopt;
    return readWholeFile(assets / path);
  };
  config.assetSize = [assets](const std::string& path) -> std::optional<std::uintmax_t> {
    if (!safeAssetPath(path)) return std::nullopt;
    std::error_code ec;
    // The error_code form reports a missing file through ec instead of throwing; the size returned
    // with an error means nothing, so ec is tested first.
    const std::uintmax_t size = fs::file_size(assets / path, ec);
    return ec ? std::nullopt : std::optional<std::uintmax_t>(size);
  };
  config.listAssets = [assets](const std::string& folder) {
    std::vector<std::string> out;
    if (!safeAssetPath(folder)) return out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(assets / folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file()) out.push_back(fs::relative(it->path(), assets).generic_string());
    // Directory iteration has no fixed order; sorting gives the same list on each machine. The
    // paths are relative to the asset root and use forward slashes.
    std::sort(out.begin(), out.end());
    return out;
  };
  engine_ = std::make_unique<platform::Engine>(std::move(config));
  platform::Engine& engine = *engine_;
  // The sink keeps a bare pointer to the log stream. logFile_ is declared before engine_ in the
  // class, so it is destroyed after the engine and the pointer holds for as long as the engine can
  // log. Each line is flushed, so the log is complete up to the last line even if the process
  // dies.
  engine.log().setSink([logOut](const platform::LogLine& line) {
    *logOut << platform::Log::format(line) << "\n";
    logOut->flush();
  });
  registerAllComponents(engine.registry());
  platform::installPlatformSystems(engine);
  if (auto* display = engine.system<platform::Display>()) display->setSize(options_.width, options_.height);
  // With no data folder the engine gets neither this settings store nor a photo album.
  if (!options_.dataDir.empty()) {
    engine.setSettings(std::make_unique<platform::SettingsStore>(
        fs::path(options_.dataDir) / platform::SettingsStore::kFileName, engine.log()));
    engine.addSystem<platform::PhotoAlbum>(engine, fs::path(options_.dataDir) / "photos");
  }

  // The commands, those of the hooks included, have to be there before loadScript() below, which
  // is handed the table to read the script with.
  addCoreCommands(commands_);
  addInputCommands(commands_);
  addPhotoCommand(commands_);
  if (hooks.addCommands) hooks.addCommands(commands_);
  if (hooks.setUp) hooks.setUp(engine, options_);
  // The party the child made last lives beside the settings.
  party::PartyRecord::current().open(engine);

  if (!options_.script.empty()) {
    try {
      script_ = loadScript(options_.script, commands_);
    } catch (const std::invalid_argument& e) {
      err_ << "party: " << e.what() << "\n";
      status_ = kExitBadInput;
      return false;
    }
  }

  auto build = engine.readAsset("build.json");
  if (!build) {
    err_ << "party: no build.json in the asset folder '" << options_.assets << "'\n";
    status_ = kExitBadInput;
    return false;
  }
  try {
    engine.setBuildList(platform::BuildList::parse(*build, "build.json"));
  } catch (const platform::LoadError& e) {
    err_ << "party: " << e.what() << "\n";
    status_ = kExitBadInput;
    return false;
  }

  // The test is for an empty optional, not for zero: index 0 is a valid scene.
  const std::optional<int> start = findScene(engine.buildList(), options_.scene);
  if (!start) {
    err_ << "party: no scene '" << options_.scene << "' in the build list\n";
    status_ = kExitBadInput;
    return false;
  }
  if (!engine.loadSceneNow(*start)) {
    // The last log line serves as the reason for the refusal, so nothing may be logged between the
    // failed load and this point.
    const auto& lines = engine.log().lines();
    err_ << "party: " << (lines.empty() ? std::string("the first scene was refused") : lines.back().text) << "\n";
    status_ = kExitBadInput;
    return false;
  }
  return true;
}

int Runner::run(const RunnerHooks& hooks) {
  while (step(hooks)) {
  }
  return status_;
}

// Script lines run first, then the tests that can end the run, and only then a frame. A failed
// expectation therefore ends the run before another frame is played, even when it stood on the
// last line.
bool Runner::step(const RunnerHooks& hooks) {
  platform::Engine& engine = *engine_;
  if (!context_) context_ = std::make_unique<ScriptContext>(ScriptContext{engine});
  ScriptContext& ctx = *context_;
  // A double all the way to the clock: 1 / 50 must stay the physics step itself.
  const double dt = 1.0 / static_cast<double>(options_.fps);
  const bool scripted = !options_.script.empty();

  // Run script lines until one needs frames.
  while (!ctx.failed) {
    // An action stays in action_ across calls while beforeFrame() returns false, which means it
    // needs a frame first. Once it returns true the action is dropped and the next line starts in
    // the same turn. A tap takes three calls and two frames: press, release, done.
    if (!action_) {
      if (nextLine_ >= script_.size()) break;
      const ScriptLine& line = script_[nextLine_++];
      action_ = commands_.find(line)->start(line, ctx);
    }
    if (!action_->beforeFrame(ctx)) break;
    action_.reset();
  }
  if (ctx.failed) {
    status_ = kExitExpectFailed;
    return false;
  }
  // With --seconds as well, a finished script does not end the run; the game plays on until the
  // time is up.
  if (scripted && !action_ && nextLine_ >= script_.size() && !options_.seconds) return false;
  // Summed frame times can land a hair below the target: without the 1e-9, a clock at 1.9999999999
  // would play one frame more than --seconds 2 asks for.
  if (options_.seconds && engine.clock().time + 1e-9 >= *options_.seconds) return false;
  if (engine.quitRequested()) return false;
  if (hooks.keepRunning && !hooks.keepRunning()) {
    engine.log().info("the window was closed");
    return false;
  }
  // With no script, no time limit and no front end to stop it, a run could go on for ever, so it
  // ends here before its first frame.
  if (!scripted && !options_.seconds && !hooks.keepRunning) return false;
  engine.frame(hooks.frameSeconds ? hooks.frameSeconds(options_) : dt);
  if (auto refused = engine.takeRefusedScene()) {
    if (!hooks.sceneRefused || !hooks.sceneRefused(engine, *refused)) {
      err_ << "party: " << describeRefusal(*refused) << "\n";
      status_ = kExitBadInput;
      return false;
    }
  }
  // This comes after the refusal is dealt with, so the hook sees the scene the player was put on.
  if (hooks.afterFrame) hooks.afterFrame(engine);
  return true;
}

std::string Runner::summary() const {
  // prepare() can fail on the log file before there is an engine to report on.
  if (!engine_) return "party: nothing was played";
  const platform::Engine& engine = *engine_;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.3f", engine.clock().time);
  std::string scene = std::to_string(engine.sceneIndex());
  if (const std::string name = engine.sceneName(); !name.empty()) scene += " '" + name + "'";
  return "party: " + std::to_string(engine.clock().frameCount) + " frames, " + seconds +
         " s of game time, last scene " + scene + ", errors: " + std::to_string(engine.log().errorCount());
}

// Each path returns true, which tells Runner::step() to play on rather than end with status 2.
bool returnHomeAfterRefusal(platform::Engine& engine, const platform::Engine::RefusedScene& refused) {
  constexpr int kHomeMenu = 1;
  if (refused.index == kHomeMenu || !engine.buildList().contains(kHomeMenu)) return true;
  engine.log().info("back to the home menu");
  engine.loadSceneNow(kHomeMenu);  // refused too: a second error line, and the child stays where it is
  return true;
}

std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::ostream& err,
                                        const std::string& defaultAssets, const std::string& defaultDataDir) {
  Options options;
  try {
    options = parseOptions(args);
  } catch (const std::invalid_argument& e) {
    err << "party: " << e.what() << "\n" << synopsis();
    return std::nullopt;
  }
  // Defaults fill empty values, so an explicit --assets "" gets the default too.
  if (options.assets.empty()) options.assets = defaultAssets;
  if (options.dataDir.empty()) options.dataDir = defaultDataDir;
  return options;
}

int runHeadless(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const std::string& defaultAssets, const std::string& defaultDataDir) {
  auto options = parseCommandLine(args, err, defaultAssets, defaultDataDir);
  if (!options) return kExitBadInput;
  // Help is answered before a Runner exists, so it works without any asset folder.
  if (options->help) {
    out << usage();
    return kExitOk;
  }
  Runner runner(*options, out, err);
  if (!runner.prepare()) return runner.status();
  const int status = runner.run();
  // The summary is printed after a failed run as well, but not when prepare() refused, where err
  // already has the reason.
  out << runner.summary() << "\n";
  return status;
}

}  // namespace app
