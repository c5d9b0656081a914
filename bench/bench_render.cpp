// Drawing off-screen: the headless runner plays a busy scene for 600 frames
// and draws each one (500 sprites, 20 of them masked, 3 particle systems);
// and the time from nothing to the first drawn frame of a splash-like scene.
// Run by hand: build/bench/bench_render.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/runner/headless_runner.h"
#include "app/window/game_window.h"
#include "app/window/scene_drawer.h"
#include "app/window/screenshot.h"
#include "app/window/sdl_context.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/physics/display.h"
#include "platform/sprites/sprite_renderer.h"

namespace fs = std::filesystem;

namespace {

// The window, the runner options, the engine's display and the screensDrawn counter all take their
// size from these, so a change here keeps them in step. The splash benchmark passes its own sizes
// instead.
constexpr int kWidth = 1280, kHeight = 720;

// A small deterministic spread of numbers for the scene's layout.
struct Scatter {
  // The fixed seed makes each new Scatter repeat the same numbers, so a scene's text is the same
  // in every run and timings can be compared.
  unsigned state = 12345;
  float next(float lo, float hi) {
    // Unsigned arithmetic wraps, which the generator relies on. Dropping the low 8 bits leaves 24,
    // which a float holds exactly, and dividing by 2^24 gives a fraction from 0 up to 1. The first
    // call steps 12345 to 87628868, the shift gives 342300 and the fraction is about 0.0204, so
    // next(0.2, 0.5) returns about 0.206.
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// Stream formatting keeps six significant digits and drops trailing zeros, so 0.5f becomes 0.5 and
// -6 stays -6, both valid as JSON numbers.
std::string number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// 500 sprites: the backdrop, 479 plain ones (some turned about y), 20 masked
// (half inside, half outside) among them in draw order, 4 masks, 3 particle systems.
std::string busyScene() {
  Scatter r;
  const char* pictures[] = {"fixture/door", "fixture/star", "fixture/wall", "fixture/window", "fixture/bar_fill"};
  std::ostringstream s;
  s << R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "background": "#000000"}]},
    {"name": "Backdrop", "components": [{"type": "SpriteRenderer", "sprite": "fixture/background", "sortingOrder": -100}]})";
  // The masks sit at x -6, -2, 2 and 6 on the middle row.
  for (int m = 0; m < 4; ++m)
    s << R"(, {"name": "Mask)" << m << R"(", "position": [)" << number(-6 + 4 * m) << R"(, 0, 0], "scale": [2, 2, 1],
       "components": [{"type": "SpriteMask", "sprite": "fixture/disc"}]})";
  for (int i = 0; i < 499; ++i) {
    // Picks i = 12, 37, 62 and so on to 487. The step of 25 is odd, so the picks alternate between
    // even and odd, and the test on i % 2 below gives ten sprites of each mask interaction.
    // BM_RunnerDraws600Frames finds these sprites by the same numbers, so both places must change
    // together.
    bool masked = i % 25 == 12;  // 20 of them, spread through the draw order
    float scale = r.next(0.2f, 0.5f);
    // The random draws happen inside one chain of <<, whose operands C++17 evaluates from left to
    // right, so x, y and the turn come in a fixed order. Adding or moving a draw shifts all the
    // later ones and changes the layout. The sorting order is i itself, so no two of these sprites
    // share one.
    s << R"(, {"name": "S)" << i << R"(", "position": [)" << number(r.next(-8.5f, 8.5f)) << ", "
      << number(r.next(-4.5f, 4.5f)) << R"(, 0], "rotation": [0, )" << number(i % 7 == 0 ? 50.0f : 0.0f) << ", "
      << number(r.next(0, 360)) << R"(], "scale": [)" << number(scale) << ", " << number(scale) << R"(, 1],
       "components": [{"type": "SpriteRenderer", "sprite": ")"
      << pictures[i % 5] << R"(", "sortingOrder": )" << i;
    if (masked) s << R"(, "maskInteraction": ")" << (i % 2 ? "VisibleInsideMask" : "VisibleOutsideMask") << R"(")";
    s << "}]}";
  }
  // Order 600 is above the sprites' highest, 498. The middle system has no sprite, so the scene
  // holds both kinds.
  for (int p = 0; p < 3; ++p)
    s << R"(, {"name": "Particles)" << p << R"(", "position": [)" << number(-5 + 5 * p) << R"(, 2, 0],
       "components": [{"type": "ParticleSystem", "looping": true, "duration": 1, "rate": 60, "lifetime": [1.5, 2],
                       "speed": [0.5, 2], "spread": 360, "startSize": 0.3, "endSize": 0.05, "maxParticles": 150,
                       "sortingOrder": 600, "sprite": )"
      << (p == 1 ? "null" : "\"fixture/star\"") << "}]}";
  s << "]}";
  return s.str();
}

// An asset folder: the window fixture's art and one scene.
fs::path assetFolder(const std::string& name, const fs::path& art, const std::string& scene) {
  fs::path dir = fs::temp_directory_path() / ("party-bench-" + name);
  // Clears what an interrupted run may have left, since the copy below reports an error on files
  // that already exist. The path depends on the name alone, so each benchmark needs a name of its
  // own.
  fs::remove_all(dir);
  fs::create_directories(dir / "scenes");
  fs::copy(art, dir / "art", fs::copy_options::recursive);
  // Both streams are temporaries that close at the end of their statement, so the files are fully
  // written before the folder is handed to a runner. The scene path given here must match the file
  // written next.
  std::ofstream(dir / "build.json") << R"({"scenes": [{"file": "scenes/bench.json", "name": "Bench"}]})";
  std::ofstream(dir / "scenes" / "bench.json") << scene;
  return dir;
}

app::Options options(const fs::path& assets, double seconds) {
  app::Options o;
  o.headless = true;
  o.assets = assets.string();
  o.seconds = seconds;
  o.width = kWidth;
  o.height = kHeight;
  return o;
}

// state.range(0): 1 turns the masked sprites a little every frame, so their
// layers are drawn again each frame; 0 leaves them still (the layers are reused).
void BM_RunnerDraws600Frames(benchmark::State& state) {
  const bool moving = state.range(0) != 0;
  fs::path assets = assetFolder("busy", fs::path(WINDOW_FIXTURE) / "art", busyScene());
  // Declared before the window, so it is destroyed after it. Both serve all the iterations, and
  // their start-up stays outside the measured time.
  app::SdlContext sdl(true);
  app::WindowSettings surface;
  surface.width = kWidth;
  surface.height = kHeight;
  surface.offscreen = true;
  app::GameWindow window(surface);
  std::ostringstream log;
  int layers = 0, items = 0;
  double coverage = 0;
  for (auto _ : state) {
    // A new runner for each iteration starts the scene from the same state, so turns made in one
    // iteration don't carry into the next.
    app::Runner runner(options(assets, 10.0), log, std::cerr);  // 600 frames at 60 per second
    // The hooks must exist before prepare(), but the drawer needs the prepared engine. The hook
    // therefore captures this empty pointer by reference, and it has to be filled before run() is
    // called. Being declared after the runner, the drawer is also destroyed before the engine it
    // draws.
    std::unique_ptr<app::SceneDrawer> drawer;
    app::RunnerHooks hooks;
    hooks.setUp = [](platform::Engine& e, const app::Options&) {
      platform::Display::find(e)->setSize(kWidth, kHeight);
    };
    // Stays empty when the argument is 0, so the same hook then only draws and presents.
    std::vector<platform::SceneObject*> masked;
    hooks.afterFrame = [&](platform::Engine&) {
      for (platform::SceneObject* o : masked)
        o->setLocalRotation(platform::Quat::axisAngle({0, 0, 1}, 1) * o->localRotation());
      drawer->draw();
      window.present();
    };
    if (!runner.prepare(hooks)) {
      // Leaving the loop still reaches the end of the function, so the temporary folder is removed
      // after a refusal too.
      state.SkipWithError("the bench scene was refused");
      break;
    }
    drawer = std::make_unique<app::SceneDrawer>(window.renderer(), runner.engine());
    // The names follow busyScene's "S" plus index, and the hook uses each pointer without a check,
    // so every index here must name a sprite of the scene.
    if (moving)
      for (int i = 12; i < 499; i += 25) masked.push_back(runner.engine().findPath("S" + std::to_string(i)));
    drawer->draw();  // the pictures are rasterised before the clock starts
    auto start = std::chrono::steady_clock::now();
    runner.run(hooks);
    // Reading back even one pixel needs the queued drawing to be finished. Without it the clock
    // could stop while frames were still waiting to be drawn. One ARGB8888 pixel takes 4 bytes,
    // hence the row length of 4.
    SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(window.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);  // waits for the GPU
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Reports only the span from run() to the read-back; loading the scene and the first drawing
    // are left out. A run of 2 seconds counts as 300 fps.
    state.SetIterationTime(seconds);
    state.counters["fps"] = 600.0 / seconds;
    // PARTY_BENCH_SHOT=file.png keeps a picture of the last frame, to see what was measured.
    if (const char* file = std::getenv("PARTY_BENCH_SHOT")) app::writeScreenshot(window.renderer(), file);
    // Copied out because the drawer ends with the iteration, while these counters are set after
    // the loop. They hold the last iteration's figures.
    layers = drawer->stats().layers;
    state.counters["layersReused"] = drawer->stats().reusedLayers;
    items = drawer->stats().items;
    coverage = drawer->stats().pixels / (kWidth * kHeight);
  }
  state.counters["items"] = items;
  state.counters["maskLayers"] = layers;
  state.counters["screensDrawn"] = coverage;  // the frame's quads, in screen areas
  fs::remove_all(assets);
}
// UseManualTime makes the table use the times set in the loop. The iteration count is fixed at
// three because one iteration is already 600 frames.
BENCHMARK(BM_RunnerDraws600Frames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A trail of 3,000 masks over 400 sprites shown only inside them, among 200
// plain ones: the cream spread over a cake, every piece of it moving.
std::string maskedCrowdScene() {
  Scatter r;
  std::ostringstream s;
  s << R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "background": "#000000"}]},
    {"name": "Backdrop", "components": [{"type": "SpriteRenderer", "sprite": "fixture/background", "sortingOrder": -100}]},
    {"name": "Cake", "children": [)";
  // A grid of 30 columns and 20 rows: i = 31 is column 1, row 1, at (-7.45, -4.05). The integer
  // division i / 30 must happen before the conversion to float, or the rows would slant.
  for (int i = 0; i < 600; ++i) {
    s << (i ? ", " : "") << R"({"name": "S)" << i << R"(", "position": [)" << number(float(i % 30) * 0.55f - 8) << ", "
      << number(float(i / 30) * 0.45f - 4.5f) << R"(, 0], "scale": [0.4, 0.4, 1],
       "components": [{"type": "SpriteRenderer", "sprite": "fixture/star", "sortingOrder": )"
      << i % 12;
    // Two of every three sprites are masked, 400 in all. As 12 is a multiple of 3, sorting orders
    // 0, 3, 6 and 9 hold only plain sprites and the other eight only masked ones, so plain and
    // masked groups alternate in draw order.
    if (i % 3 != 0) s << R"(, "maskInteraction": "VisibleInsideMask")";
    s << "}]}";
  }
  s << R"(]}, {"name": "AB", "children": [)";
  // The masks all share one name, so the benchmark reaches them through their parent's children
  // and not by path.
  for (int m = 0; m < 3000; ++m)
    s << (m ? ", " : "") << R"({"name": "Smear", "position": [)" << number(r.next(-8.4f, 8.4f)) << ", "
      << number(r.next(-4.7f, 4.7f))
      << R"(, 0], "scale": [0.3, 0.3, 1], "components": [{"type": "SpriteMask", "sprite": "fixture/disc"}]})";
  s << "]}]}";
  return s.str();
}

// The crowd above drawn 600 frames off-screen, every masked sprite and mask moved each frame.
void BM_RunnerDrawsMovingMaskedCrowd(benchmark::State& state) {
  fs::path assets = assetFolder("crowd", fs::path(WINDOW_FIXTURE) / "art", maskedCrowdScene());
  app::SdlContext sdl(true);
  app::WindowSettings surface;
  surface.width = kWidth;
  surface.height = kHeight;
  surface.offscreen = true;
  app::GameWindow window(surface);
  std::ostringstream log;
  int masksDrawn = 0, layers = 0, passes = 0;
  double screens = 0;
  for (auto _ : state) {
    app::Runner runner(options(assets, 10.0), log, std::cerr);
    std::unique_ptr<app::SceneDrawer> drawer;
    app::RunnerHooks hooks;
    hooks.setUp = [](platform::Engine& e, const app::Options&) {
      platform::Display::find(e)->setSize(kWidth, kHeight);
    };
    std::vector<platform::SceneObject*> moving;
    int frame = 0;
    double drawSeconds = 0;
    hooks.afterFrame = [&](platform::Engine&) {
      // Each object takes steps of length 0.01 whose direction turns by 0.05 radians a frame,
      // which traces a circle of radius about 0.2. The crowd keeps moving without drifting out of
      // its layout. The index shifts the phase, so neighbours move differently.
      const float t = float(frame++) * 0.05f;
      for (std::size_t i = 0; i < moving.size(); ++i) {
        platform::SceneObject& o = *moving[i];
        o.setLocalPosition(o.localPosition() +
                           platform::Vec3(0.01f * std::sin(t + float(i)), 0.01f * std::cos(t + float(i)), 0));
      }
      // This inner clock covers drawing and presenting only, not the moves above or the engine's
      // own frame, so "draw ms" can be set against the whole time behind "fps".
      auto start = std::chrono::steady_clock::now();
      drawer->draw();
      window.present();
      drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      masksDrawn = drawer->stats().masksDrawn;
      screens = drawer->stats().pixels / (kWidth * kHeight);
      layers = drawer->stats().layers;
      // Keeps the worst frame of all the iterations, while the values above are overwritten and
      // end as the last frame's.
      passes = std::max(passes, drawer->stats().layerPasses);
    };
    if (!runner.prepare(hooks)) {
      state.SkipWithError("the crowd scene was refused");
      break;
    }
    drawer = std::make_unique<app::SceneDrawer>(window.renderer(), runner.engine());
    for (const char* parent : {"Cake", "AB"}) {
      platform::SceneObject* p = runner.engine().findPath(parent);
      for (const auto& child : p->children()) {
        auto* r = child->findComponent<platform::SpriteRenderer>();
        // A child without a SpriteRenderer is a mask here, and the null test must come first. The
        // 3,000 masks and 400 masked sprites make 3,400 moving objects; the 200 plain sprites stay
        // still.
        if (!r || r->maskInteraction != platform::MaskInteraction::None) moving.push_back(child.get());
      }
    }
    drawer->draw();  // the pictures are rasterised before the clock starts
    auto start = std::chrono::steady_clock::now();
    runner.run(hooks);
    SDL_Rect one{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(window.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);  // waits for the GPU
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    state.counters["fps"] = 600.0 / seconds;
    state.counters["draw ms"] = drawSeconds / 600 * 1000;
    state.counters["moving"] = double(moving.size());
    if (const char* file = std::getenv("PARTY_BENCH_SHOT")) app::writeScreenshot(window.renderer(), file);
  }
  state.counters["masks drawn/frame"] = masksDrawn;
  state.counters["maskLayers"] = layers;
  state.counters["most layer passes"] = passes;  // 1 when every frame's parts fitted the layers at once
  state.counters["screensDrawn"] = screens;      // the frame's quads, in screen areas
  fs::remove_all(assets);
}
BENCHMARK(BM_RunnerDrawsMovingMaskedCrowd)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// From nothing (no SDL, no engine) to the first frame of a splash-like scene
// drawn off-screen, at a phone's 1280 x 720 and a tablet's 2560 x 1440.
void BM_FirstFrameOfSplash(benchmark::State& state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  std::string splash = R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
    {"name": "Backdrop", "components": [{"type": "SpriteRenderer", "sprite": "backgrounds/splash", "sortingOrder": -100}]},
    {"name": "Title", "position": [0, 1, 0], "components": [{"type": "SpriteRenderer", "sprite": "splash/title", "sortingOrder": 5}]},
    {"name": "Red", "position": [-6, 1, 0], "components": [{"type": "SpriteRenderer", "sprite": "splash/balloon_red"}]},
    {"name": "Blue", "position": [6, 1, 0], "components": [{"type": "SpriteRenderer", "sprite": "splash/balloon_blue"}]},
    {"name": "Yellow", "position": [-4, -2, 0], "components": [{"type": "SpriteRenderer", "sprite": "splash/balloon_yellow"}]},
    {"name": "Star", "position": [4, -2, 0], "components": [{"type": "SpriteRenderer", "sprite": "splash/star_big"}]},
    {"name": "Bar", "position": [0, -3.5, 0], "components": [{"type": "SpriteRenderer", "sprite": "ui/loading_bar_back", "sortingOrder": 1}],
     "children": [{"name": "Fill", "components": [{"type": "UIImage", "sprite": "ui/loading_bar_fill", "sortingOrder": 2, "fillAmount": 0.3}]}]}
  ]})";
  fs::path assets = assetFolder("splash", fs::path(GAME_ASSETS) / "art", splash);
  std::ostringstream log;
  for (auto _ : state) {
    // The asset folder is already written, so the clock covers SDL, the engine, the window and the
    // drawing, but not the copying of files.
    auto start = std::chrono::steady_clock::now();
    {
      app::SdlContext sdl(true);
      // The zero length is never played: run() isn't called, and the single frame is stepped by
      // hand below.
      app::Options o = options(assets, 0);
      o.width = width;
      o.height = height;
      app::Runner runner(o, log, std::cerr);
      app::RunnerHooks hooks;
      if (!runner.prepare(hooks)) {
        state.SkipWithError("the splash scene was refused");
        break;
      }
      app::WindowSettings surface;
      surface.width = width;
      surface.height = height;
      surface.offscreen = true;
      app::GameWindow window(surface);
      // Takes the place of the setUp hook of the other benchmarks, and comes before the frame so
      // that the engine steps with this window's size.
      window.updateDisplay(runner.engine());
      app::SceneDrawer drawer(window.renderer(), runner.engine());
      runner.engine().frame(1.0f / 60);
      drawer.draw();
      window.present();
      SDL_Rect one{0, 0, 1, 1};
      std::uint32_t pixel = 0;
      SDL_RenderReadPixels(window.renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
      // The time is taken before the block closes, so tearing everything down isn't counted, yet
      // the next iteration starts with none of these objects alive.
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
  }
  fs::remove_all(assets);
}
BENCHMARK(BM_FirstFrameOfSplash)
    ->Args({1280, 720})
    ->Args({2560, 1440})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
