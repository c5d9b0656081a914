/*
 * Brings up the game in a window, then runs it one frame at a time. start() creates SDL, fills the
 * hooks and lets the runner load the first scene; only then does it open the window and build the
 * drawer and transition on that window's renderer. Each frame() is one runner step, given the same
 * hooks: events and frame time come from the window, and afterFrame draws and presents the scene.
 * Those hooks use window_, drawer_ and transition_ unchecked, so frame() needs a start() that
 * returned true.
 */
#include "app/window/window_game.h"

#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "app/window/game_window.h"
#include "app/window/mixer_audio.h"
#include "app/window/photo_taker.h"
#include "app/window/picture_cache.h"
#include "app/window/raster_batch.h"
#include "app/window/scene_drawer.h"
#include "app/window/scene_transition.h"
#include "app/window/sdl_context.h"
#include "app/window/sdl_services.h"
#include "platform/engine.h"
#include "platform/media/ad_networks.h"
#include "platform/media/application.h"
#include "platform/physics/display.h"
#include "platform/sprites/render_list.h"

namespace app {

namespace {
// The texture size limit assumed before the renderer can say (every GL renderer allows this much).
constexpr int kLargestExpectedTexture = 4096;

double secondsSince(WindowGame::Clock::time_point start) {
  return std::chrono::duration<double>(WindowGame::Clock::now() - start).count();
}
}  // namespace

// The header declares options_ before runner_ and shots_, so it is already filled when they are
// built from it. The parameter `options` has been moved from by then and must not be read here.
WindowGame::WindowGame(Options options, std::ostream& out, std::ostream& err, Clock::time_point launched,
                       WindowGameSettings settings)
    : options_(std::move(options)),
      err_(err),
      launched_(launched),
      settings_(std::move(settings)),
      runner_(options_, out, err),
      shots_(options_.width, options_.height) {}

// Defined here because the header only forward-declares what the unique_ptr members hold, and
// deleting those needs the full types.
WindowGame::~WindowGame() = default;

// The size the window's drawing surface will have, before it exists.
SDL_Point WindowGame::expectedOutput() const {
  SDL_DisplayMode mode;
  if (options_.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
  // A density of zero or less counts as 1. The cast below cuts off the fraction, so 0.5 is added
  // to round: 333 points at 1.5 give 499.5, hence 500 pixels.
  const float density = settings_.expectedDensity > 0 ? settings_.expectedDensity : 1.0f;
  return {static_cast<int>(static_cast<float>(options_.width) * density + 0.5f),
          static_cast<int>(static_cast<float>(options_.height) * density + 0.5f)};
}

bool WindowGame::start() {
  try {
    sdl_ = std::make_unique<SdlContext>(false);
  } catch (const std::runtime_error& e) {
    err_ << "party: " << e.what() << "\n";
    status_ = kExitBadInput;
    return false;
  }

  // The hooks hold `this`, which stays valid because a WindowGame can be neither copied nor moved.
  // They must all be set before prepare() below.
  hooks_.setUp = [this](platform::Engine& engine, const Options&) {
    if (auto* display = platform::Display::find(engine)) {
      SDL_Point size = expectedOutput();
      display->setSize(size.x, size.y);
    }
    audio_ = installMixerAudio(engine);
    if (auto* application = engine.system<platform::Application>())
      application->setServices(settings_.services ? settings_.services(engine)
                                                  : std::make_unique<SdlServices>(engine.log()));
    // A person is at the screen: the ad waits for its close button.
    if (auto* ads = engine.system<platform::AdNetworks>()) ads->overlay().setInteractive(true);
    installPhotoTaker(engine, shots_);
    if (settings_.setUp) settings_.setUp(engine);
  };
  hooks_.addCommands = [this](ScriptCommands& commands) { addShotCommand(commands, shots_); };
  hooks_.keepRunning = [this] { return window_->pumpEvents(runner_.engine()); };
  hooks_.frameSeconds = [this](const Options&) -> double { return window_->frameSeconds(); };
  // A child at the screen is never left on a scene that leads nowhere.
  hooks_.sceneRefused = returnHomeAfterRefusal;
  hooks_.afterFrame = [this](platform::Engine& engine) { afterFrame(engine); };

  if (!runner_.prepare(hooks_)) {
    status_ = runner_.status();
    return false;
  }
  platform::Engine& engine = runner_.engine();

  if (!options_.dataDir.empty())
    pictures_ = std::make_unique<PictureCache>(std::filesystem::path(options_.dataDir) / PictureCache::kFolderName,
                                               engine.log());

  // The first scene is loaded: its pictures are rasterised (or read from the cache) while the window opens.
  std::unique_ptr<RasterBatch> firstPictures;
  if (auto* list = engine.system<platform::RenderSystem>()) {
    std::vector<const platform::Sprite*> sprites;
    spritesOf(list->build(), sprites);
    SDL_Point size = expectedOutput();
    // The density is worked out from the expected size, as no window can be asked yet. If the real
    // one differs, adopt() drops these pictures and they are made again when drawn.
    firstPictures =
        std::make_unique<RasterBatch>(engine, sprites, ScreenMapping::forScene(engine, size.x, size.y).pixelsPerUnit,
                                      kLargestExpectedTexture, 8, pictures_.get());
  }
  WindowSettings window;
  window.width = options_.width;
  window.height = options_.height;
  window.fullscreen = options_.fullscreen;
  window.paceFrames = settings_.paceFrames;
  try {
    window_ = std::make_unique<GameWindow>(window);
  } catch (const std::runtime_error& e) {
    err_ << "party: " << e.what() << "\n";
    status_ = kExitBadInput;
    return false;
  }
  window_->updateDisplay(engine);
  drawer_ = std::make_unique<SceneDrawer>(window_->renderer(), engine);
  drawer_->textures().useCache(pictures_.get());
  transition_ = std::make_unique<SceneTransition>(window_->renderer(), engine);
  shots_.useWindow(window_.get(), drawer_.get());
  if (firstPictures) {
    SDL_Point size = window_->outputSize();
    // Must come before adopt(): a change of density drops every picture held, and adopt() keeps
    // only those made at the current density.
    drawer_->textures().setPixelsPerUnit(ScreenMapping::forScene(engine, size.x, size.y).pixelsPerUnit);
    drawer_->textures().adopt(*firstPictures);
    // The batch goes first, so that what it held is already freed when memory is handed back to
    // the system.
    firstPictures.reset();
    giveBackRasterMemory();
    if (pictures_) pictures_->trim();
  }
  return true;
}

bool WindowGame::frame() {
  if (!runner_.step(hooks_)) {
    status_ = runner_.status();
    return false;
  }
  return true;
}

void WindowGame::afterFrame(platform::Engine& engine) {
  // Losses are handled before draw(), so this same frame is drawn after the stale textures were
  // forgotten.
  switch (window_->takeLost()) {
    case GameWindow::Lost::RenderTargets:
      drawer_->forgetLayers();
      transition_->forgetFrames();
      break;
    case GameWindow::Lost::Textures: drawer_->forgetTextures(); break;
    case GameWindow::Lost::Nothing: break;
  }
  transition_->draw(*drawer_);
  window_->present();
  // Counted after present(), so the logged time includes showing the frame. The sound check below
  // reads the new count: without soundAfterFirstInput, open() is tried on the first frame only;
  // with it, on every frame after a touch until isOpen().
  if (++framesDrawn_ == 1) {
    char text[64];
    std::snprintf(text, sizeof text, "first frame drawn %.3f s after launch", secondsSince(launched_));
    engine.log().info(text);
  }
  // The sound hardware opens once the first picture is up (it can take a
  // tenth of a second), or in a browser once the player has touched the page.
  if (audio_ && !audio_->isOpen() && (settings_.soundAfterFirstInput ? window_->touched() : framesDrawn_ == 1))
    audio_->open(*sdl_);
}

}  // namespace app
