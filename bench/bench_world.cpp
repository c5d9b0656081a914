// The engine world at scale: physics steps with many trigger areas, pointer
// ray casts among many colliders. One benchmark per function.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

using namespace platform;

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
  box.isTrigger = trigger;
  return box;
}

// 500 trigger areas on a 25 x 20 grid (as the bath's spots and drops, many
// times over) and 20 tools that sweep across them, each step.
void BM_PhysicsStep500Triggers20Movers(benchmark::State& state) {
  Engine engine;
  PhysicsSystem& physics = engine.addSystem<PhysicsSystem>();
  for (int i = 0; i < 500; ++i) {
    BoxCollider& area = addBox(engine, "spot" + std::to_string(i), {(i % 25) * 1.5f - 18, (i / 25) * 1.5f - 15, 0}, true);
    area.object().addComponent<Counter>();
    area.object().setEulerAngles({0, 0, float(i % 7) * 10});
  }
  std::vector<SceneObject*> movers;
  for (int i = 0; i < 20; ++i) movers.push_back(&addBox(engine, "tool" + std::to_string(i), {}, false).object());

  long step = 0;
  for (auto _ : state) {
    const float t = float(step++) * 0.02f;
    for (std::size_t i = 0; i < movers.size(); ++i)
      movers[i]->setPosition({std::sin(t + float(i)) * 18, std::cos(t * 0.7f + float(i)) * 15, 0});
    physics.fixedStep(engine);
  }
  state.counters["contacts"] = double(physics.contactCount());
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
      o.addComponent<BoxCollider>().size = {0.3f, 0.2f, 0.2f};
    else
      o.addComponent<BoxCollider2D>().size = {0.3f, 0.2f};
  }
  int n = 0;
  long hits = 0;
  for (auto _ : state) {
    const Vec2 px{float(n * 37 % 1280), float(n * 53 % 720)};
    ++n;
    auto hit = physics.raycast(camera.screenRay(px), 1e8f);
    hits += hit ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = double(hits) / double(std::max(n, 1));
}
BENCHMARK(BM_PointerRaycast2000Colliders);

}  // namespace

BENCHMARK_MAIN();
