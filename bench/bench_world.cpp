// The engine world at scale: physics steps with many trigger areas, pointer
// ray casts among many colliders, particles, copies of a stamp. One
// benchmark per function.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

using namespace platform;

// Every allocation of the program is counted, so a benchmark can show that
// its steady state makes none.
static std::atomic<long> gAllocations{0};
static void* counted(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Counts what a trigger area hears, so that delivery is part of the cost.
class Counter : public Component {
 public:
  void triggerEnter(Collider&) override { ++enters; }
  void triggerStay(Collider&) override { ++stays; }
  long enters = 0, stays = 0;
};

BoxCollider& addBox(Engine& engine, const std::string& name, Vec3 at, bool trigger) {
  SceneObject& o = engine.createObject(name);
  o.setPosition(at);
  auto& box = o.addComponent<BoxCollider>();
  box.setIsTrigger(trigger);
  return box;
}

// 500 trigger areas on a 25 x 20 grid (as the bath's spots and drops, many
// times over) and 20 tools that sweep across them, each step.
void BM_PhysicsStep500Triggers20Movers(benchmark::State& state) {
  Engine engine;
  PhysicsSystem& physics = engine.addSystem<PhysicsSystem>();
  for (int i = 0; i < 500; ++i) {
    BoxCollider& area =
        addBox(engine, "spot" + std::to_string(i), {(i % 25) * 1.5f - 18, (i / 25) * 1.5f - 15, 0}, true);
    area.object().addComponent<Counter>();
    area.object().setEulerAngles({0, 0, float(i % 7) * 10});
  }
  std::vector<SceneObject*> movers;
  for (int i = 0; i < 20; ++i) movers.push_back(&addBox(engine, "tool" + std::to_string(i), {}, false).object());

  long step = 0;
  auto move = [&] {
    const float t = float(step++) * 0.02f;
    for (std::size_t i = 0; i < movers.size(); ++i)
      movers[i]->setPosition({std::sin(t + float(i)) * 18, std::cos(t * 0.7f + float(i)) * 15, 0});
  };
  for (int warm = 0; warm < 200; ++warm) {  // let the reused lists grow to their size
    move();
    physics.fixedStep(engine);
  }
  const long before = gAllocations;
  for (auto _ : state) {
    move();
    physics.fixedStep(engine);
  }
  state.counters["contacts"] = double(physics.contactCount());
  state.counters["allocs/step"] = double(gAllocations - before) / double(state.iterations());
}
BENCHMARK(BM_PhysicsStep500Triggers20Movers);

// A pointer press: one ray from the main camera among 2,000 colliders,
// 3D and 2D, some of them turned.
void BM_PointerRaycast2000Colliders(benchmark::State& state) {
  Engine engine;
  PhysicsSystem& physics = engine.addSystem<PhysicsSystem>();
  SceneObject& eye = engine.createObject("Main Camera");
  eye.setPosition({0, 0, -10});
  Camera& camera = eye.addComponent<Camera>();
  for (int i = 0; i < 2000; ++i) {
    SceneObject& o = engine.createObject("c" + std::to_string(i));
    o.setPosition({(i % 50) * 0.36f - 9, (i / 50) * 0.25f - 5, float(i % 3)});
    o.setEulerAngles({0, 0, float(i % 5) * 15});
    if (i % 2)
      o.addComponent<BoxCollider>().setSize({0.3f, 0.2f, 0.2f});
    else
      o.addComponent<BoxCollider2D>().setSize({0.3f, 0.2f});
  }
  int n = 0;
  long hits = 0;
  const long before = gAllocations;
  for (auto _ : state) {
    const Vec2 px{float(n * 37 % 1280), float(n * 53 % 720)};
    ++n;
    auto hit = physics.raycast(camera.screenRay(px), 1e8f);
    hits += hit ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = double(hits) / double(std::max(n, 1));
  state.counters["allocs/cast"] = double(gAllocations - before) / double(state.iterations());
}
BENCHMARK(BM_PointerRaycast2000Colliders);

}  // namespace

// Particles: the animation system's share of a frame.
#include "platform/animation/animation_system.h"
#include "platform/animation/particle_system.h"

namespace {
// One frame of 10 looping particle systems with 200 live particles each.
void BM_FrameOf10ParticleSystemsWith200Particles(benchmark::State& state) {
  Engine engine;
  engine.addSystem<AnimationSystem>();
  std::vector<ParticleSystem*> systems;
  for (int i = 0; i < 10; ++i) {
    SceneObject& o = engine.createObject("fx" + std::to_string(i));
    o.setLocalPosition({static_cast<float>(i) - 5, 0, 0});
    auto& p = o.addComponent<ParticleSystem>();
    p.looping = true;
    p.setDuration(1);
    p.setRate(200);  // with a lifetime of 1 s: 200 alive in the steady state
    p.setLifetime({1});
    p.setMaxParticles(200);
    p.speed = {1, 3};
    p.spread = 360;
    p.gravity = {0, -9.8f};
    p.rotationSpeed = {-90, 90};
    p.emitterShape = EmitterShape::Circle;
    p.emitterSize = {0.5f, 0.5f};
    p.play();
    systems.push_back(&p);
  }
  for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60);
  for (auto _ : state) engine.frame(1.0f / 60);
  std::size_t live = 0;
  for (ParticleSystem* p : systems) live += p->liveCount();
  state.counters["live"] = static_cast<double>(live);
}
BENCHMARK(BM_FrameOf10ParticleSystemsWith200Particles);

}  // namespace

// Copies of a stamp (the creaming trail copies one under the finger every
// held frame): a live copy against a copy of the same object as a template.
#include "platform/register_platform.h"

namespace {
const char* const kStampScene = R"({"objects": [
  {"name": "DPM", "scale": [0.5, 0.5, 1], "components": [
     {"type": "SpriteRenderer", "color": "#ffffffcc", "sortingOrder": 4},
     {"type": "BoxCollider", "size": [1, 1, 0.2], "isTrigger": true}],
   "children": [{"name": "Shine", "components": [{"type": "SpriteRenderer", "sortingOrder": 5}]},
                {"name": "Drop", "position": [0, -0.3, 0], "components": [{"type": "SpriteRenderer"}]}]},
  {"name": "AB"}],
 "templates": [
  {"name": "Stamp", "scale": [0.5, 0.5, 1], "components": [
     {"type": "SpriteRenderer", "color": "#ffffffcc", "sortingOrder": 4},
     {"type": "BoxCollider", "size": [1, 1, 0.2], "isTrigger": true}],
   "children": [{"name": "Shine", "components": [{"type": "SpriteRenderer", "sortingOrder": 5}]},
                {"name": "Drop", "position": [0, -0.3, 0], "components": [{"type": "SpriteRenderer"}]}]}]})";

template <class Copy>
void copyStamps(benchmark::State& state, Copy copy) {
  Engine engine;
  registerPlatformComponents(engine.registry());
  installPlatformSystems(engine);
  if (!engine.loadSceneText(kStampScene, "stamps.json")) state.SkipWithError("the stamp scene was refused");
  SceneObject& ab = *engine.find("AB");
  int n = 0;
  for (auto _ : state) {
    copy(engine, ab, Vec3(float(n % 100) * 0.1f, 0, 0));
    // A trail is cleared now and then; the clearing is not what is measured.
    if (++n % 256 == 0) {
      state.PauseTiming();
      for (const auto& stamp : ab.children()) engine.destroy(*stamp);
      engine.frame(1.0 / 60);
      state.ResumeTiming();
    }
  }
}

void BM_CopyLiveStamp(benchmark::State& state) {
  copyStamps(state, [](Engine& engine, SceneObject& ab, Vec3 at) {
    benchmark::DoNotOptimize(&engine.instantiate(*engine.find("DPM"), at, Quat{}, &ab));
  });
}
BENCHMARK(BM_CopyLiveStamp);

void BM_CopyStampTemplate(benchmark::State& state) {
  auto library = std::make_shared<TemplateLibrary>();
  library->file = "stamps.json";
  library->sources.emplace("Stamp", Json::parse(kStampScene)["templates"][0]);
  const Template stamp{"Stamp", library};
  copyStamps(state, [&](Engine& engine, SceneObject& ab, Vec3 at) {
    benchmark::DoNotOptimize(&engine.instantiate(stamp, at, Quat{}, &ab));
  });
}
BENCHMARK(BM_CopyStampTemplate);
}  // namespace

BENCHMARK_MAIN();
