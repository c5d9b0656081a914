// Trigger areas and pointer picks, the same work through this engine and
// through Box2D (its sensors and its point query), side by side in one
// program; the ratios are printed after the table.
//
// The layout is the game's: still trigger spots on a grid, a little turned,
// and 20 tools sweeping across them; "moving" makes every spot wobble too.
// Sizes from 100 to 2,000 colliders, made in grid order or scrambled.
// Run by hand: build/bench/bench_triggers (built when Box2D is installed).

#include <box2d/box2d.h>

#include <cmath>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "peer_ratio.h"
#include "platform/engine.h"
#include "platform/physics/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"

using namespace platform;

namespace {

constexpr int kTools = 20;
constexpr float kSpacing = 1.5f;
constexpr float kStep = 0.02f;
constexpr float kPi = 3.14159265f;

struct Layout {
  struct Spot {
    float x, y, degrees;
  };
  std::vector<Spot> spots;
  float halfWidth = 0, halfHeight = 0;
  std::vector<int> order;  // the order things are made in: spots are 0..n-21, tools after

  Layout(int colliders, bool scrambled) {
    const int count = colliders - kTools;
    const int columns = int(std::ceil(std::sqrt(float(count) * 1.25f)));
    const int rows = (count + columns - 1) / columns;
    halfWidth = float(columns) * kSpacing / 2;
    halfHeight = float(rows) * kSpacing / 2;
    for (int i = 0; i < count; ++i)
      spots.push_back(
          {float(i % columns) * kSpacing - halfWidth, float(i / columns) * kSpacing - halfHeight, float(i % 7) * 10});
    for (int i = 0; i < colliders; ++i) order.push_back(scrambled ? int((std::int64_t(i) * 7919) % colliders) : i);
  }

  // Where tool i is at a step, and where spot k has wobbled to.
  void tool(int i, long step, float& x, float& y) const {
    const float t = float(step) * kStep;
    x = std::sin(t + float(i)) * halfWidth;
    y = std::cos(t * 0.7f + float(i)) * halfHeight;
  }
  void wobble(int k, long step, float& x, float& y) const {
    const float t = float(step) * kStep * 3 + float(k);
    x = spots[std::size_t(k)].x + 0.25f * std::sin(t);
    y = spots[std::size_t(k)].y + 0.25f * std::cos(t);
  }
};

// Counts what an object hears, so that delivery is part of the cost.
class Counter : public Component {
 public:
  void triggerEnter(Collider&) override { ++heard; }
  void triggerStay(Collider&) override { ++heard; }
  long heard = 0;
};

void oursStep(benchmark::State& state, bool moving, bool scrambled) {
  const int n = int(state.range(0));
  const Layout layout(n, scrambled);
  Engine engine;
  PhysicsSystem& physics = engine.addSystem<PhysicsSystem>();
  const int spots = int(layout.spots.size());
  std::vector<SceneObject*> objects(std::size_t(n), nullptr);
  for (int k : layout.order) {
    SceneObject& o = engine.createObject("c" + std::to_string(k));
    auto& box = o.addComponent<BoxCollider>();
    o.addComponent<Counter>();
    if (k < spots) {
      o.setPosition({layout.spots[std::size_t(k)].x, layout.spots[std::size_t(k)].y, 0});
      o.setEulerAngles({0, 0, layout.spots[std::size_t(k)].degrees});
      box.setIsTrigger(true);
    }
    objects[std::size_t(k)] = &o;
  }
  long step = 0;
  auto move = [&] {
    float x, y;
    for (int i = 0; i < kTools; ++i) {
      layout.tool(i, step, x, y);
      objects[std::size_t(spots + i)]->setPosition({x, y, 0});
    }
    if (moving)
      for (int k = 0; k < spots; ++k) {
        layout.wobble(k, step, x, y);
        objects[std::size_t(k)]->setPosition({x, y, 0});
      }
    ++step;
  };
  for (int warm = 0; warm < 100; ++warm) {
    move();
    physics.fixedStep(engine);
  }
  const long before = bench_support::allocations.load();
  for (auto _ : state) {
    move();
    physics.fixedStep(engine);
  }
  state.counters["contacts"] = double(physics.contactCount());
  state.counters["allocs/step"] = double(bench_support::allocations.load() - before) /
                                  double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

// Box2D: spots are sensors on still (or, moving, kinematic) bodies, tools are
// dynamic bodies placed each step; a filter keeps tools from meeting tools.
// Its contact list is walked after each step, as our world tells both objects.
struct Heard : b2ContactListener {
  std::vector<long>* heard = nullptr;
  void BeginContact(b2Contact* c) override {
    ++(*heard)[c->GetFixtureA()->GetUserData().pointer];
    ++(*heard)[c->GetFixtureB()->GetUserData().pointer];
  }
};

void peerStep(benchmark::State& state, bool moving, bool scrambled) {
  const int n = int(state.range(0));
  const Layout layout(n, scrambled);
  b2World world(b2Vec2(0, 0));
  world.SetAllowSleeping(false);
  std::vector<long> heard(std::size_t(n), 0);
  Heard listener;
  listener.heard = &heard;
  world.SetContactListener(&listener);
  const int spots = int(layout.spots.size());
  std::vector<b2Body*> bodies(std::size_t(n), nullptr);
  b2PolygonShape square;
  square.SetAsBox(0.5f, 0.5f);
  for (int k : layout.order) {
    b2BodyDef def;
    const bool spot = k < spots;
    def.type = spot ? (moving ? b2_kinematicBody : b2_staticBody) : b2_dynamicBody;
    if (spot) {
      def.position.Set(layout.spots[std::size_t(k)].x, layout.spots[std::size_t(k)].y);
      def.angle = layout.spots[std::size_t(k)].degrees * kPi / 180;
    }
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fixture;
    fixture.shape = &square;
    fixture.density = 1;
    fixture.isSensor = spot;
    fixture.filter.categoryBits = spot ? 1 : 2;
    fixture.filter.maskBits = spot ? 2 : 1;
    fixture.userData.pointer = std::uintptr_t(k);
    body->CreateFixture(&fixture);
    bodies[std::size_t(k)] = body;
  }
  long step = 0;
  long contacts = 0;
  auto stepOnce = [&] {
    float x, y;
    for (int i = 0; i < kTools; ++i) {
      layout.tool(i, step, x, y);
      bodies[std::size_t(spots + i)]->SetTransform(b2Vec2(x, y), 0);
    }
    if (moving)
      for (int k = 0; k < spots; ++k) {
        layout.wobble(k, step, x, y);
        bodies[std::size_t(k)]->SetTransform(b2Vec2(x, y), layout.spots[std::size_t(k)].degrees * kPi / 180);
      }
    ++step;
    world.Step(kStep, 8, 3);
    contacts = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
      if (c->IsTouching()) {
        ++heard[c->GetFixtureA()->GetUserData().pointer];
        ++heard[c->GetFixtureB()->GetUserData().pointer];
        ++contacts;
      }
  };
  for (int warm = 0; warm < 100; ++warm) stepOnce();
  for (auto _ : state) stepOnce();
  state.counters["contacts"] = double(contacts);
}

// A pointer press: what lies under one screen point among 2,000 colliders,
// spread over the screen and turned. Ours casts the camera's ray (3D and 2D
// boxes); Box2D asks which fixtures hold the point.
constexpr int kPickColliders = 2000;

void placeForPick(int i, float& x, float& y, float& degrees) {
  x = float(i % 50) * 0.36f - 9;
  y = float(i / 50) * 0.25f - 5;
  degrees = float(i % 5) * 15;
}

void oursPick(benchmark::State& state) {
  Engine engine;
  PhysicsSystem& physics = engine.addSystem<PhysicsSystem>();
  SceneObject& eye = engine.createObject("Main Camera");
  eye.setPosition({0, 0, -10});
  Camera& camera = eye.addComponent<Camera>();
  for (int i = 0; i < kPickColliders; ++i) {
    float x, y, degrees;
    placeForPick(i, x, y, degrees);
    SceneObject& o = engine.createObject("c" + std::to_string(i));
    o.setPosition({x, y, float(i % 3)});
    o.setEulerAngles({0, 0, degrees});
    if (i % 2)
      o.addComponent<BoxCollider>().setSize({0.3f, 0.2f, 0.2f});
    else
      o.addComponent<BoxCollider2D>().setSize({0.3f, 0.2f});
  }
  long n = 0, hits = 0;
  const long before = bench_support::allocations.load();
  for (auto _ : state) {
    const Vec2 px{float(n * 37 % 1280), float(n * 53 % 720)};
    ++n;
    auto hit = physics.raycast(camera.screenRay(px), 1e8f);
    hits += hit ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hitRate"] = double(hits) / double(std::max(n, 1L));
  state.counters["allocs/pick"] = double(bench_support::allocations.load() - before) / double(std::max(n, 1L));
}

struct PointQuery : b2QueryCallback {
  b2Vec2 point;
  b2Fixture* found = nullptr;
  bool ReportFixture(b2Fixture* fixture) override {
    if (!fixture->TestPoint(point)) return true;
    found = fixture;
    return false;
  }
};

void peerPick(benchmark::State& state) {
  b2World world(b2Vec2(0, 0));
  for (int i = 0; i < kPickColliders; ++i) {
    float x, y, degrees;
    placeForPick(i, x, y, degrees);
    b2BodyDef def;
    def.position.Set(x, y);
    def.angle = degrees * kPi / 180;
    b2PolygonShape box;
    box.SetAsBox(0.15f, 0.1f);
    world.CreateBody(&def)->CreateFixture(&box, 0);
  }
  // The screen points of ours, through the same camera: 1280 x 720 over x -8.89..8.89, y -5..5.
  long n = 0, hits = 0;
  for (auto _ : state) {
    const float px = float(n * 37 % 1280), py = float(n * 53 % 720);
    ++n;
    PointQuery query;
    query.point.Set((px / 1280 - 0.5f) * 17.78f, (0.5f - py / 720) * 10);
    b2AABB box;
    box.lowerBound = query.point - b2Vec2(0.001f, 0.001f);
    box.upperBound = query.point + b2Vec2(0.001f, 0.001f);
    world.QueryAABB(&query, box);
    hits += query.found ? 1 : 0;
    benchmark::DoNotOptimize(query.found);
  }
  state.counters["hitRate"] = double(hits) / double(std::max(n, 1L));
}

void registerAll() {
  for (const bool moving : {false, true})
    for (const bool scrambled : {false, true}) {
      const std::string shape = std::string(moving ? "moving" : "still") + (scrambled ? "/scrambled" : "/sorted");
      for (const char* who : {"ours", "peer"}) {
        auto* b = benchmark::RegisterBenchmark(("TriggerStep/" + std::string(who) + "/" + shape).c_str(),
                                               [=](benchmark::State& s) {
                                                 if (who[0] == 'o')
                                                   oursStep(s, moving, scrambled);
                                                 else
                                                   peerStep(s, moving, scrambled);
                                               });
        for (int n : {100, 250, 500, 1000, 2000}) b->Arg(n);
        b->Unit(benchmark::kMicrosecond);
      }
    }
  benchmark::RegisterBenchmark("PointerPick/ours/2000", oursPick);
  benchmark::RegisterBenchmark("PointerPick/peer/2000", peerPick);
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  return bench_support::runWithPeerRatios(argc, argv, "Box2D");
}
