#pragma once
// The headless runner: the whole game, frame by frame at a fixed rate, as
// fast as the machine allows, optionally driven by a script.

#include <cassert>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runner/options.h"
#include "app/runner/script.h"
#include "platform/engine.h"

namespace app {

enum ExitStatus { kExitOk = 0, kExitExpectFailed = 1, kExitBadInput = 2 };

// What a front end adds to a run: systems, script commands, a hook after
// each frame (the window draws there). All optional.
struct RunnerHooks {
  std::function<void(platform::Engine&, const Options&)> setUp;
  std::function<void(ScriptCommands&)> addCommands;
  std::function<void(platform::Engine&)> afterFrame;
  // The front end decides when to stop (the window was closed); headless never does.
  std::function<bool()> keepRunning;
  // Seconds per frame; headless runs at a fixed 1 / fps.
  std::function<double(const Options&)> frameSeconds;
  // A scene the game asked for was refused. True: play on (the hook has put
  // the child on a scene that works); unset or false: the run ends with
  // status 2, naming the file and the reason.
  std::function<bool(platform::Engine&, const platform::Engine::RefusedScene&)> sceneRefused;
};

// What the window does with a refused scene: the child goes back to the home
// menu, or stays where it is when the home menu itself was refused. The
// engine has written the error line already.
bool returnHomeAfterRefusal(platform::Engine& engine, const platform::Engine::RefusedScene& refused);

class Runner {
 public:
  Runner(Options options, std::ostream& out, std::ostream& err);
  ~Runner();

  // Loads the build list and the first scene; false (with the status set) when refused.
  bool prepare(const RunnerHooks& hooks = {});
  // Plays until the script ends, --seconds run out, or the game quits.
  int run(const RunnerHooks& hooks = {});
  // One turn of run(): the script lines due, then one frame. False once the
  // run is over (status() says how). For front ends whose platform owns the
  // loop (a browser calls once a display refresh).
  bool step(const RunnerHooks& hooks = {});
  // Only after prepare() has made the engine.
  platform::Engine& engine() {
    assert(engine_ && "Runner::engine() before prepare()");
    return *engine_;
  }
  int status() const { return status_; }
  // One line on how the run ended: frames, game seconds, the last scene, error lines.
  std::string summary() const;

 private:
  Options options_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<std::ofstream> logFile_;
  std::unique_ptr<platform::Engine> engine_;
  ScriptCommands commands_;
  std::vector<ScriptLine> script_;
  // Where run() and step() are in the script.
  std::unique_ptr<ScriptContext> context_;
  std::size_t nextLine_ = 0;
  std::unique_ptr<ScriptAction> action_;
  int status_ = kExitOk;
};

// The options of a command line, with the front end's defaults filled in;
// nullopt (with the reason and the usage written to err) when they are wrong.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::ostream& err,
                                        const std::string& defaultAssets, const std::string& defaultDataDir);

// The whole of `party --headless` without drawing: parse, prepare, run.
int runHeadless(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const std::string& defaultAssets, const std::string& defaultDataDir);

}  // namespace app
