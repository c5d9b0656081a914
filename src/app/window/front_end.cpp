#include "app/window/front_end.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "app/window/game_window.h"
#include "app/window/mixer_audio.h"
#include "app/window/raster_batch.h"
#include "app/window/scene_drawer.h"
#include "app/window/scene_transition.h"
#include "app/window/shot_taker.h"
#include "app/window/sdl_context.h"
#include "app/window/sdl_services.h"
#include "platform/engine.h"
#include "platform/media/ad_networks.h"
#include "platform/media/application.h"
#include "platform/physics/display.h"
#include "platform/sprites/render_list.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// The texture size limit assumed before the renderer can say (every GL renderer allows this much).
constexpr int kLargestExpectedTexture = 4096;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The size the window's drawing surface will have, before it exists.
SDL_Point expectedOutput(const Options& options) {
  SDL_DisplayMode mode;
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
  return {options.width, options.height};
}

int runWindow(const Options& options, std::ostream& out, std::ostream& err, Clock::time_point launched) {
  std::unique_ptr<SdlContext> sdl;
  try {
    sdl = std::make_unique<SdlContext>(false);
  } catch (const std::runtime_error& e) {
    err << "party: " << e.what() << "\n";
    return kExitBadInput;
  }
  // Declared after SDL and before the window: the engine (with the sound
  // device it owns) goes before SDL stops, the window's textures before the engine.
  Runner runner(options, out, err);
  std::unique_ptr<GameWindow> window;
  std::unique_ptr<SceneDrawer> drawer;
  std::unique_ptr<SceneTransition> transition;
  ShotTaker shots(options.width, options.height);
  MixerAudio* audio = nullptr;
  bool firstFrame = true;

  RunnerHooks hooks;
  hooks.setUp = [&](platform::Engine& engine, const Options& o) {
    if (auto* display = platform::Display::find(engine)) {
      SDL_Point size = expectedOutput(o);
      display->setSize(size.x, size.y);
    }
    audio = installMixerAudio(engine);
    if (auto* application = engine.system<platform::Application>())
      application->setServices(std::make_unique<SdlServices>(engine.log()));
    // A person is at the screen: the ad waits for its close button.
    if (auto* ads = engine.system<platform::AdNetworks>()) ads->overlay().setInteractive(true);
  };
  hooks.addCommands = [&](ScriptCommands& commands) { addShotCommand(commands, shots); };
  hooks.keepRunning = [&] { return window->pumpEvents(runner.engine()); };
  hooks.frameSeconds = [&](const Options&) -> double { return window->frameSeconds(); };
  // A child at the screen is never left on a scene that leads nowhere.
  hooks.sceneRefused = returnHomeAfterRefusal;
  hooks.afterFrame = [&](platform::Engine& engine) {
    switch (window->takeLost()) {
      case GameWindow::Lost::RenderTargets:
        drawer->forgetLayers();
        transition->forgetFrames();
        break;
      case GameWindow::Lost::Textures: drawer->forgetTextures(); break;
      case GameWindow::Lost::Nothing: break;
    }
    transition->draw(*drawer);
    window->present();
    if (firstFrame) {
      firstFrame = false;
      char text[64];
      std::snprintf(text, sizeof text, "first frame drawn %.3f s after launch", secondsSince(launched));
      engine.log().info(text);
      // The sound hardware opens once the first picture is up.
      if (audio) audio->open(*sdl);
    }
  };

  if (!runner.prepare(hooks)) return runner.status();
  platform::Engine& engine = runner.engine();

  // The first scene is loaded: its pictures are rasterised while the window opens.
  std::unique_ptr<RasterBatch> firstPictures;
  if (auto* list = engine.system<platform::RenderSystem>()) {
    std::vector<const platform::Sprite*> sprites;
    spritesOf(list->build(), sprites);
    SDL_Point size = expectedOutput(options);
    firstPictures = std::make_unique<RasterBatch>(
        engine, sprites, ScreenMapping::forScene(engine, size.x, size.y).pixelsPerUnit, kLargestExpectedTexture);
  }
  WindowSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.fullscreen = options.fullscreen;
  try {
    window = std::make_unique<GameWindow>(settings);
  } catch (const std::runtime_error& e) {
    err << "party: " << e.what() << "\n";
    return kExitBadInput;
  }
  window->updateDisplay(engine);
  drawer = std::make_unique<SceneDrawer>(window->renderer(), engine);
  transition = std::make_unique<SceneTransition>(window->renderer(), engine);
  shots.useWindow(window.get(), drawer.get());
  if (firstPictures) {
    SDL_Point size = window->outputSize();
    drawer->textures().setPixelsPerUnit(ScreenMapping::forScene(engine, size.x, size.y).pixelsPerUnit);
    drawer->textures().adopt(*firstPictures);
    firstPictures.reset();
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
  const int status = runner.run(hooks);
  out << runner.summary() << "\n";
  return status;
}

}  // namespace

int runParty(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const std::string& defaultAssets, const std::string& defaultDataDir) {
  const Clock::time_point launched = Clock::now();
  auto options = parseCommandLine(args, err, defaultAssets, defaultDataDir);
  if (!options) return kExitBadInput;
  if (options->help) {
    out << usage();
    return kExitOk;
  }
  return options->headless ? runOffscreen(*options, out, err) : runWindow(*options, out, err, launched);
}

}  // namespace app
