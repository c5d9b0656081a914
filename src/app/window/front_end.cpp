#include "app/window/front_end.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "app/window/game_window.h"
#include "app/window/mixer_audio.h"
#include "app/window/scene_drawer.h"
#include "app/window/shot_taker.h"
#include "app/window/sdl_context.h"
#include "app/window/sdl_services.h"
#include "platform/engine.h"
#include "platform/media/ad_networks.h"
#include "platform/media/application.h"
#include "platform/physics/display.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

int runWindow(const Options& options, std::ostream& out, std::ostream& err, Clock::time_point launched) {
  std::unique_ptr<SdlContext> sdl;
  try {
    sdl = std::make_unique<SdlContext>(false);
    fprintf(stderr, "T sdl %.3f\n", secondsSince(launched));
  } catch (const std::runtime_error& e) {
    err << "party: " << e.what() << "\n";
    return kExitBadInput;
  }
  // Declared after SDL and before the window: the engine (with the sound
  // device it owns) goes before SDL stops, the window's textures before the engine.
  Runner runner(options, out, err);
  std::unique_ptr<GameWindow> window;
  std::unique_ptr<SceneDrawer> drawer;
  ShotTaker shots(options.width, options.height);
  bool firstFrame = true;
  std::string failure;

  RunnerHooks hooks;
  hooks.setUp = [&](platform::Engine& engine, const Options& o) {
    WindowSettings settings;
    settings.width = o.width;
    settings.height = o.height;
    settings.fullscreen = o.fullscreen;
    try {
      window = std::make_unique<GameWindow>(settings);
    } catch (const std::runtime_error& e) {
      failure = e.what();
      return;
    }
    window->updateDisplay(engine);
    fprintf(stderr, "T window %.3f\n", secondsSince(launched));
    drawer = std::make_unique<SceneDrawer>(window->renderer(), engine);
    shots.useWindow(window.get(), drawer.get());
    fprintf(stderr, "T drawer %.3f\n", secondsSince(launched));
    installMixerAudio(engine, *sdl);
    fprintf(stderr, "T audio %.3f\n", secondsSince(launched));
    if (auto* application = engine.system<platform::Application>())
      application->setServices(std::make_unique<SdlServices>(engine.log()));
    // A person is at the screen: the ad waits for its close button.
    if (auto* ads = engine.system<platform::AdNetworks>()) ads->overlay().setInteractive(true);
  };
  hooks.addCommands = [&](ScriptCommands& commands) { addShotCommand(commands, shots); };
  hooks.keepRunning = [&] { return window && window->pumpEvents(runner.engine()); };
  hooks.frameSeconds = [&](const Options&) { return window->frameSeconds(); };
  hooks.afterFrame = [&](platform::Engine& engine) {
    fprintf(stderr, "T frame %.3f\n", secondsSince(launched));
    drawer->draw();
    fprintf(stderr, "T draw %.3f\n", secondsSince(launched));
    window->present();
    if (firstFrame) {
      firstFrame = false;
      char text[64];
      std::snprintf(text, sizeof text, "first frame drawn %.3f s after launch", secondsSince(launched));
      engine.log().info(text);
    }
  };

  if (!runner.prepare(hooks)) return runner.status();
  if (!window) {
    err << "party: " << failure << "\n";
    return kExitBadInput;
  }
  return runner.run(hooks);
}

int runOffscreen(const Options& options, std::ostream& out, std::ostream& err) {
  Runner runner(options, out, err);
  ShotTaker shots(options.width, options.height);
  RunnerHooks hooks;
  hooks.setUp = [&](platform::Engine& engine, const Options& o) {
    if (auto* display = platform::Display::find(engine)) display->setSize(o.width, o.height);
  };
  hooks.addCommands = [&](ScriptCommands& commands) { addShotCommand(commands, shots); };
  if (!runner.prepare(hooks)) return runner.status();
  return runner.run(hooks);
}

}  // namespace

int runParty(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const std::string& defaultAssets, const std::string& defaultDataDir) {
  const Clock::time_point launched = Clock::now();
  Options options;
  try {
    options = parseOptions(args);
  } catch (const std::invalid_argument& e) {
    err << "party: " << e.what() << "\n" << usage();
    return kExitBadInput;
  }
  if (options.assets.empty()) options.assets = defaultAssets;
  if (options.dataDir.empty()) options.dataDir = defaultDataDir;
  return options.headless ? runOffscreen(options, out, err) : runWindow(options, out, err, launched);
}

}  // namespace app
