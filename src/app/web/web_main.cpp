// `party` in a browser: the window's game, one frame each time the browser
// draws (it owns the loop), with the assets packed beside the page, the data
// folder in the page's storage, links in a new tab and sound from the first
// touch on.

#include <emscripten/console.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "app/web/browser_services.h"
#include "app/web/browser_storage.h"
#include "app/web/packed_files.h"
#include "app/window/window_game.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/settings_store.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr int kSmallestSide = 64;  // what --size allows

struct Page {
  std::unique_ptr<app::WindowGame> game;
  app::BrowserStorage storage;
};

Page* page = nullptr;

// The page's hooks (browser_runtime.js gives them defaults).
EM_JS(void, tellPageFirstFrame, (), { Module.partyFirstFrame(); });
EM_JS(void, tellPageEnded, (int status), { Module.partyEnded(status); });

// Info lines to the console's log, errors as its errors (red, and counted by
// the browser test).
void toConsole(const platform::LogLine& line) {
  const std::string text = platform::Log::format(line);
  if (line.level == platform::LogLevel::Error)
    emscripten_console_error(text.c_str());
  else
    emscripten_console_log(text.c_str());
}

void frame(void*) {
  app::WindowGame& game = *page->game;
  if (!game.frame()) {
    emscripten_cancel_main_loop();
    tellPageEnded(game.status());
    return;
  }
  page->storage.afterFrame(game.engine());
  if (game.framesDrawn() == 1) tellPageFirstFrame();
}

}  // namespace

// What the page (and the browser test) may ask the running game; each
// answers "nothing yet" (-1, 0, empty) before the first frame.
extern "C" {
// The build index of the scene on show.
EMSCRIPTEN_KEEPALIVE int party_scene() {
  return page && page->game && page->game->framesDrawn() > 0 ? page->game->engine().sceneIndex() : -1;
}
// Whether an active object of that name is in the scene.
EMSCRIPTEN_KEEPALIVE int party_active(const char* name) {
  return party_scene() >= 0 && page->game->engine().find(name) != nullptr;
}
EMSCRIPTEN_KEEPALIVE double party_frames() { return page && page->game ? double(page->game->framesDrawn()) : 0; }
// Seconds of game time.
EMSCRIPTEN_KEEPALIVE double party_time() { return party_scene() >= 0 ? page->game->engine().clock().time : 0; }
// The settings as the game holds them, as a JSON object.
EMSCRIPTEN_KEEPALIVE const char* party_settings() {
  static std::string text;
  nlohmann::json values = nlohmann::json::object();
  if (party_scene() >= 0)
    for (const auto& [key, value] : page->game->engine().settings().values()) values[key] = value;
  text = values.dump();
  return text.c_str();
}
}

int main() {
  const auto launched = app::WindowGame::Clock::now();
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);

  app::Options options;
  options.assets = app::kPackedAssets;
  options.dataDir = app::kBrowserDataDir;
  options.width = std::max(kSmallestSide, static_cast<int>(cssWidth));
  options.height = std::max(kSmallestSide, static_cast<int>(cssHeight));
  // A new game each visit (the grown-up gate's questions among it), from the browser's own randomness.
  options.seed = std::random_device{}();

  app::BrowserStorage::shareBetweenTabs();
  page = new Page;  // lives as long as the page: the browser's loop calls into it
  app::WindowGameSettings settings;
  settings.expectedDensity = static_cast<float>(emscripten_get_device_pixel_ratio());
  settings.soundAfterFirstInput = true;
  settings.paceFrames = false;
  settings.services = [](platform::Engine& engine) { return std::make_unique<app::BrowserServices>(engine.log()); };
  settings.setUp = [](platform::Engine& engine) {
    engine.log().setSink(toConsole);
    page->storage.opened(engine.settings());
  };
  page->game = std::make_unique<app::WindowGame>(options, std::cout, std::cerr, launched, std::move(settings));
  if (!page->game->start()) {
    tellPageEnded(page->game->status());
    return page->game->status();
  }
  emscripten_set_main_loop_arg(frame, nullptr, 0, true);
  return 0;
}
