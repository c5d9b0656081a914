#pragma once
// Particle systems: bursts and streams of small sprites (pours, drops, foam,
// confetti, hit sparks), set up as data in the scene file and simulated in
// the model so headless runs see the same particles as the window.
//
//   {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 1,
//    "rate": 0, "bursts": [{"time": 0, "count": 30}], "lifetime": [0.4, 0.8],
//    "speed": [2, 4], "direction": 90, "spread": 360, "gravity": [0, -9.8],
//    "startSize": [0.1, 0.2], "endSize": 0, "startColor": "#ffd84a", "endColor": "#ffd84a00",
//    "rotationSpeed": [-180, 180], "sprite": "fx/star", "maxParticles": 60,
//    "sortingOrder": 20, "simulationSpace": "World", "emitterShape": "Circle", "emitterSize": [0.3, 0.3]}
//
// Emission time runs from play(): bursts fire when it passes their time, the
// rate emits evenly in between; a looping system starts over after `duration`,
// a one-shot system stops emitting there. Live particles always finish their
// lifetime, whatever happens to the emission.
//
// The AnimationSystem advances every live system once per frame, in the
// engine's tweens-and-animation step, by the frame's game time. Particles
// live in a pool of `maxParticles`, filled at play(): the frame loop does not
// allocate. Each play() seeds the system's own generator from the engine's
// seeded one, so runs with the same seed repeat exactly, and the game's other
// random draws do not depend on how many particles a frame happened to emit.

#include <cstddef>
#include <span>
#include <vector>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/sprites/sprite_library.h"

namespace platform {

// A value each particle draws between min and max: 2 or [1, 3] in a scene file.
struct ParticleRange {
  float min = 0;
  float max = 0;
  constexpr ParticleRange() = default;
  constexpr ParticleRange(float both) : min(both), max(both) {}
  constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
  constexpr float at(float t) const { return min + (max - min) * t; }
  constexpr bool operator==(const ParticleRange&) const = default;
};

template <>
struct FieldCodec<ParticleRange> {
  // Refuses min above max.
  static void read(const Json& j, ParticleRange& v, LoadContext& ctx);
  static Json write(ParticleRange v);
};

// A burst of `count` particles when emission time reaches `time` (in each loop).
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

template <>
struct FieldCodec<ParticleBurst> {
  // Refuses a negative time or count.
  static void read(const Json& j, ParticleBurst& v, LoadContext& ctx);
  static Json write(const ParticleBurst& v);
};

// Local: particles move with the emitter's object. World: once born they stay
// where they are in the world when the emitter moves.
enum class SimulationSpace { Local, World };
const EnumNames& enumNames(SimulationSpace);

// Where particles are born, around the object's position: its very point, a
// box of emitterSize (width, height), or a disc of radius emitterSize.x.
enum class EmitterShape { Point, Box, Circle };
const EnumNames& enumNames(EmitterShape);

struct Particle {
  Vec3 position;  // in the system's simulation space
  Vec3 velocity;  // world units per second, same space
  float age = 0;
  float lifetime = 1;
  float startSize = 0;
  float endSize = 0;
  float rotation = 0;       // degrees about z
  float rotationSpeed = 0;  // degrees per second

  // 0 at birth, 1 at the end of its life.
  float life() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

class ParticleSystem : public Component {
 public:
  // Plain settings: any value is meaningful.
  bool playOnAwake = true;  // plays each time the system becomes live (its object activated)
  bool looping = false;
  std::vector<ParticleBurst> bursts;
  ParticleRange speed{1};          // world units per second
  float direction = 90;            // degrees, 0 along +x, 90 up, turned with the object
  float spread = 0;                // full width in degrees of the cone around direction
  Vec2 gravity;                    // units per second squared; in local space along the object's own axes
  Color startColor;                // colour over life, from birth...
  Color endColor;                  // ...to death; an alpha of 0 here fades particles out
  ParticleRange rotationSpeed{0};  // degrees per second
  SpriteRef sprite;
  int sortingOrder = 0;
  SimulationSpace simulationSpace = SimulationSpace::World;
  EmitterShape emitterShape = EmitterShape::Point;
  Vec2 emitterSize;

  // Settings with limits: the setters refuse a value out of them with a
  // FieldError, which is how a scene file with such a value is refused.
  float duration() const { return duration_; }
  void setDuration(float seconds);  // above 0
  float rate() const { return rate_; }
  void setRate(float perSecond);  // 0 or more
  ParticleRange lifetime() const { return lifetime_; }
  void setLifetime(ParticleRange seconds);  // min above 0
  ParticleRange startSize() const { return startSize_; }
  void setStartSize(ParticleRange worldUnits);  // 0 or more
  ParticleRange endSize() const { return endSize_; }
  void setEndSize(ParticleRange worldUnits);  // 0 or more
  int maxParticles() const { return maxParticles_; }
  void setMaxParticles(int count);  // 1 to kMaxParticlesLimit; drops live particles beyond it

  static constexpr int kMaxParticlesLimit = 10000;

  // Restarts emission from time 0; live particles carry on.
  void play();
  // Stops emitting; live particles finish their lifetime.
  void stop();
  // Removes every live particle at once; emission goes on if it was on.
  void clear();
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || live_ > 0; }
  bool isEmitting() const { return emitting_; }
  // Seconds since play() within the current loop.
  float emissionTime() const { return static_cast<float>(emissionTime_); }

  // Live particles, in no particular order.
  std::span<const Particle> particles() const { return {pool_.data(), live_}; }
  std::size_t liveCount() const { return live_; }

  // What a particle shows now: size, colour, and its position in the world.
  float sizeOf(const Particle& p) const;
  Color colorOf(const Particle& p) const;
  Vec3 worldPosition(const Particle& p) const;
  // Takes simulation-space positions to the world: the object's world matrix
  // in local space, no change in world space. One per frame serves every particle.
  Mat4 simulationToWorld() const;

  // One step of game time: ages, moves and removes particles, then emits.
  // Called by the AnimationSystem; tests may call it directly.
  void advance(float seconds);

  // Scene-file operations: "Play", "Stop", "Clear".
  void Play() { play(); }
  void Stop() { stop(); }
  void Clear() { clear(); }

  void created() override;
  void enabled() override;
  void disabled() override;
  void destroyed() override;

 private:
  void simulate(float seconds);
  void emitOver(float seconds);
  void emit(int count);
  void spawnOne(const Mat4& toWorld, Quat worldRotation);
  Vec3 spawnOffset();

  float duration_ = 5;
  float rate_ = 10;
  ParticleRange lifetime_{1};
  ParticleRange startSize_{0.2f};
  ParticleRange endSize_{0.2f};
  int maxParticles_ = 100;

  std::vector<Particle> pool_;  // sized maxParticles at play(); [0, live_) are alive
  std::size_t live_ = 0;
  bool emitting_ = false;
  // Doubles: a float sum of many frame steps drifts enough to lose a rate particle.
  double emissionTime_ = 0;
  double rateDebt_ = 0;  // fractional particles owed by the rate
  Random random_;
};

}  // namespace platform
