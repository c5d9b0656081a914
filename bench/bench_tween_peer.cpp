// Tweens, the same work through this engine and through tweeny, side by side
// in one program; the ratios are printed after the table. Each frame advances
// 10,000 endless tweens on 10,000 objects by 1/60 s and writes what they give
// into the objects' transforms:
//   mixed: moves (in-out back, back and forth), turns (linear, again and
//     again), scales (out-quad, back and forth), jumps (linear along, up and
//     down again) and punches (a shake that settles, on linear time), a fifth
//     of each;
//   move: moves alone, the plainest like for like.
// Each kind runs the same eases on both sides: ours names every ease (our
// default is out-quad, tweeny's linear), and where tweeny's shape is cut into
// steps, the steps' eases give back ours.
// tweeny has no loops of its own: its tweens are turned round or sent back
// to the start when they end, as ours do inside.
// Run by hand: build/bench/bench_tween_peer (built when tweeny is installed).

// tweeny's headers use the fixed-width integers without including them.
#include <cstdint>
using std::int32_t;
using std::uint16_t;
using std::uint32_t;

#include <tweeny/tweeny.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "peer_ratio.h"
#include "platform/engine.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

using namespace platform;

namespace {

constexpr int kTweens = 10000;
constexpr float kFrame = 1.0f / 60;

float share(int i) { return float(i % 100) / 100; }

void oursAdvance(benchmark::State& state, bool mixed) {
  Engine engine;
  auto& system = engine.addSystem<TweenSystem>();
  for (int i = 0; i < kTweens; ++i) {
    SceneObject& o = engine.createObject("o" + std::to_string(i));
    const float f = share(i);
    switch (mixed ? i % 5 : 0) {
      case 0: tween::move(o, {f, 1, 0}, 1).ease(Ease::InOutBack).loops(kEndlessLoops, LoopType::Yoyo); break;
      case 1: tween::rotate(o, {0, 0, 90 * f}, 1).ease(Ease::Linear).loops(kEndlessLoops); break;
      case 2: tween::scale(o, {2, 2, 1}, 0.5f + f).ease(Ease::OutQuad).loops(kEndlessLoops, LoopType::Yoyo); break;
      case 3: tween::jump(o, {1, 0, 0}, 1, 1, 1).ease(Ease::Linear).loops(kEndlessLoops); break;
      case 4: tween::punchScale(o, {0.3f, 0.3f, 0}, 1, 4, 0.5f).ease(Ease::Linear).loops(kEndlessLoops); break;
    }
  }
  for (int i = 0; i < 2; ++i) {
    engine.clock().advance(kFrame);
    system.advance(engine);
  }
  const long before = bench_support::allocations.load();
  for (auto _ : state) {
    engine.clock().advance(kFrame);
    system.advance(engine);
  }
  state.counters["allocs/frame"] = double(bench_support::allocations.load() - before) /
                                   double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

using Tween3 = tweeny::tween<float, float, float>;

struct PeerTween {
  SceneObject* object;
  Tween3 tween;
  int kind;
  bool yoyo;
  float perFrame;  // progress a frame: the frame over the duration
};

Tween3 peerTween(int kind, float f, float& duration, bool& yoyo) {
  duration = 1;
  yoyo = false;
  switch (kind) {
    case 0: yoyo = true; return tweeny::from(0.f, 0.f, 0.f).to(f, 1.f, 0.f).during(1000).via(tweeny::easing::backInOut);
    case 1: return tweeny::from(0.f, 0.f, 0.f).to(0.f, 0.f, 90 * f).during(1000).via(tweeny::easing::linear);
    case 2:
      duration = 0.5f + f;
      yoyo = true;
      return tweeny::from(1.f, 1.f, 1.f).to(2.f, 2.f, 1.f).during(1000).via(tweeny::easing::quadraticOut);
    case 3:
      // Up to the jump's height and down to where it lands, half the time
      // each, on at an even pace: our hop's parabola and linear way along.
      return tweeny::from(0.f, 0.f, 0.f)
          .to(0.5f, 1.f, 0.f)
          .during(500)
          .via(tweeny::easing::linear, tweeny::easing::quadraticOut, tweeny::easing::linear)
          .to(1.f, 0.f, 0.f)
          .during(500)
          .via(tweeny::easing::linear, tweeny::easing::quadraticIn, tweeny::easing::linear);
    default:
      // A shake that settles: out, back past the start, smaller each time;
      // linear steps, on linear time like ours.
      return tweeny::from(1.f, 1.f, 1.f)
          .to(1.3f, 1.3f, 1.f)
          .during(125)
          .via(tweeny::easing::linear)
          .to(0.85f, 0.85f, 1.f)
          .during(250)
          .via(tweeny::easing::linear)
          .to(1.1f, 1.1f, 1.f)
          .during(250)
          .via(tweeny::easing::linear)
          .to(0.95f, 0.95f, 1.f)
          .during(250)
          .via(tweeny::easing::linear)
          .to(1.f, 1.f, 1.f)
          .during(125)
          .via(tweeny::easing::linear);
  }
}

void peerAdvance(benchmark::State& state, bool mixed) {
  Engine engine;
  std::vector<PeerTween> tweens;
  tweens.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    SceneObject& o = engine.createObject("o" + std::to_string(i));
    const int kind = mixed ? i % 5 : 0;
    float duration;
    bool yoyo;
    Tween3 t = peerTween(kind, share(i), duration, yoyo);
    tweens.push_back({&o, std::move(t), kind, yoyo, kFrame / duration});
  }
  auto frame = [&] {
    for (PeerTween& t : tweens) {
      const std::array<float, 3>& v = t.tween.step(t.perFrame);
      const Vec3 value{v[0], v[1], v[2]};
      switch (t.kind) {
        case 0:
        case 3: t.object->setLocalPosition(value); break;
        case 1: t.object->setLocalEulerAngles(value); break;
        default: t.object->setLocalScale(value); break;
      }
      // Endless: turned round at either end, or begun again.
      const float p = t.tween.progress();
      if (t.yoyo) {
        if (p >= 1)
          t.tween.backward();
        else if (p <= 0)
          t.tween.forward();
      } else if (p >= 1) {
        t.tween.seek(0.0f, true);
      }
    }
  };
  for (int i = 0; i < 2; ++i) frame();
  const long before = bench_support::allocations.load();
  for (auto _ : state) frame();
  state.counters["allocs/frame"] = double(bench_support::allocations.load() - before) /
                                   double(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void registerAll() {
  for (const bool mixed : {true, false}) {
    const std::string shape = mixed ? "mixed" : "move";
    benchmark::RegisterBenchmark(("Advance10000Tweens/ours/" + shape).c_str(), [=](benchmark::State& s) {
      oursAdvance(s, mixed);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Advance10000Tweens/peer/" + shape).c_str(), [=](benchmark::State& s) {
      peerAdvance(s, mixed);
    })->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  return bench_support::runWithPeerRatios(argc, argv, "tweeny");
}
