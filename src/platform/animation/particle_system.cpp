/*
 * Emits, moves and styles particles held in a pool whose first live_ entries are the living ones.
 * Settings pass through codecs and setters that throw FieldError before they store a refused
 * value. play() then seeds the generator and restarts the emission clock, and each advance moves
 * the particles already alive before it emits new ones, so a newborn is first seen where it was
 * born. A death shrinks the live range and a birth extends it, without resizing the pool. Size and
 * colour are not stored per frame but worked out from age when asked for.
 */
#include "platform/animation/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "platform/animation/animation_system.h"
#include "platform/engine.h"

namespace platform {

namespace {

std::string number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// As the scene file would write it: 2, or [1, 3].
std::string rangeText(ParticleRange r) {
  return r.min == r.max ? number(r.min) : "[" + number(r.min) + ", " + number(r.max) + "]";
}

float readNumber(const Json& j) {
  if (!j.is_number()) throw FieldError("expected a number, found " + jsonTypeName(j));
  return readFloat(j);
}

// A pathological set-up (a tiny looping duration in a long frame) must not
// stall the frame: past this many loops in one step the rest is dropped.
constexpr int kMaxLoopsPerStep = 1000;

Color lerpColor(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Bounds far beyond any effect the game draws, well inside what the
// emitter's counts and clocks can hold: an hour of emission, ten thousand
// particles a second, a particle a hundred world units wide (ten screens).
constexpr float kMaxSeconds = 3600;
constexpr float kMaxRate = 10000;
constexpr float kMaxSize = 100;

void checkSize(const char* what, ParticleRange r) {
  if (!(r.min >= 0) || r.min > r.max || r.max > kMaxSize)
    throw FieldError(std::string(what) + " must be 0 to " + number(kMaxSize) + " with min not above max, found " +
                     rangeText(r));
}

}  // namespace

// ---------------------------------------------------------------- scene values

void FieldCodec<ParticleRange>::read(const Json& j, ParticleRange& v, LoadContext&) {
  if (j.is_number()) {
    v = ParticleRange(readFloat(j));
    return;
  }
  if (!j.is_array() || j.size() != 2) throw FieldError("expected a number or [min, max], found " + jsonTypeName(j));
  ParticleRange r(readNumber(j[0]), readNumber(j[1]));
  if (r.min > r.max) throw FieldError("min " + number(r.min) + " is above max " + number(r.max));
  // Assigned only after the checks, so a refused value leaves the caller's range as it was.
  v = r;
}

Json FieldCodec<ParticleRange>::write(ParticleRange v) {
  // Equal ends collapse to one number, so a range read from [2, 2] is written back as 2.
  if (v.min == v.max) return v.min;
  return Json::array({v.min, v.max});
}

void FieldCodec<ParticleBurst>::read(const Json& j, ParticleBurst& v, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected {\"time\": seconds, \"count\": particles}, found " + jsonTypeName(j));
  // Fields may be left out and then keep their defaults of 0: a burst with only a count fires at
  // the start of emission.
  ParticleBurst b;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "time")
      b.time = readNumber(*it);
    else if (it.key() == "count")
      FieldCodec<int>::read(*it, b.count, ctx);
    else
      throw FieldError("unknown field '" + it.key() + "' in a burst");
  }
  if (b.count < 0 || b.count > ParticleSystem::kMaxParticlesLimit)
    throw FieldError("a burst's count must be 0 to " + std::to_string(ParticleSystem::kMaxParticlesLimit) +
                     ", found " + std::to_string(b.count));
  if (!(b.time >= 0 && b.time <= kMaxSeconds))
    throw FieldError("a burst's time must be 0 to " + number(kMaxSeconds) + " seconds, found " + number(b.time));
  v = b;
}

Json FieldCodec<ParticleBurst>::write(const ParticleBurst& v) { return Json{{"time", v.time}, {"count", v.count}}; }

// The unnamed parameter only selects the overload. The numbers match the enumerators' order, so
// reordering the enum means changing them too.
const EnumNames& enumNames(SimulationSpace) {
  static const EnumNames names{{"Local", 0}, {"World", 1}};
  return names;
}

const EnumNames& enumNames(EmitterShape) {
  static const EnumNames names{{"Point", 0}, {"Box", 1}, {"Circle", 2}};
  return names;
}

// ---------------------------------------------------------------- settings

void ParticleSystem::setDuration(float seconds) {
  // Negating the accepted range refuses NaN as well, since comparisons with NaN are false.
  if (!(seconds > 0 && seconds <= kMaxSeconds))
    throw FieldError("duration must be above 0 and at most " + number(kMaxSeconds) + " seconds, found " + number(seconds));
  duration_ = seconds;
}

void ParticleSystem::setRate(float perSecond) {
  if (!(perSecond >= 0 && perSecond <= kMaxRate))
    throw FieldError("rate must be 0 to " + number(kMaxRate) + " a second, found " + number(perSecond));
  rate_ = perSecond;
}

void ParticleSystem::setLifetime(ParticleRange seconds) {
  if (!(seconds.min > 0) || seconds.min > seconds.max || seconds.max > kMaxSeconds)
    throw FieldError("lifetime must be above 0 and at most " + number(kMaxSeconds) +
                     " seconds with min not above max, found " + rangeText(seconds));
  lifetime_ = seconds;
}

void ParticleSystem::setStartSize(ParticleRange worldUnits) {
  checkSize("startSize", worldUnits);
  startSize_ = worldUnits;
}

void ParticleSystem::setEndSize(ParticleRange worldUnits) {
  checkSize("endSize", worldUnits);
  endSize_ = worldUnits;
}

void ParticleSystem::setMaxParticles(int count) {
  if (count < 1 || count > kMaxParticlesLimit)
    throw FieldError("maxParticles must be 1 to " + std::to_string(kMaxParticlesLimit) + ", found " +
                     std::to_string(count));
  maxParticles_ = count;
  // An empty pool has not been sized yet; created() or play() does that from the stored limit.
  // Otherwise live_ must shrink with the pool: going from 100 to 40 with 60 alive keeps the first
  // 40 slots, which are not necessarily the youngest or the oldest.
  if (!pool_.empty()) {
    pool_.resize(static_cast<std::size_t>(count));
    live_ = std::min(live_, pool_.size());
  }
}

// ---------------------------------------------------------------- control

void ParticleSystem::play() {
  if (pool_.size() != static_cast<std::size_t>(maxParticles_)) pool_.resize(static_cast<std::size_t>(maxParticles_));
  random_.seed(static_cast<std::uint32_t>(engine().random().range(0, std::numeric_limits<int>::max())));
  emitting_ = true;
  emissionTime_ = 0;
  // A fraction left over from the previous run would bring the first rate particle early.
  rateDebt_ = 0;
}

void ParticleSystem::stop() { emitting_ = false; }

void ParticleSystem::clear() { live_ = 0; }

void ParticleSystem::created() {
  pool_.resize(static_cast<std::size_t>(maxParticles_));
  if (AnimationSystem* system = AnimationSystem::of(engine())) system->add(*this);
}

void ParticleSystem::enabled() {
  if (playOnAwake) play();
}

// An inactive system shows nothing; it starts afresh when it comes back.
void ParticleSystem::disabled() {
  stop();
  clear();
}

void ParticleSystem::destroyed() {
  stop();
  clear();
}

// ---------------------------------------------------------------- simulation

void ParticleSystem::advance(float seconds) {
  // A step of 0 neither ages nor emits, so a burst at time 0 waits for the first step that moves
  // time forward.
  if (!(seconds > 0)) return;
  simulate(seconds);
  if (emitting_) emitOver(seconds);
}

void ParticleSystem::simulate(float dt) {
  Vec3 g(gravity.x, gravity.y, 0);
  Vec3 fall = g * (0.5f * dt * dt);
  Vec3 gain = g * dt;
  std::size_t i = 0;
  while (i < live_) {
    Particle& p = pool_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The index stays put so that the particle moved in is aged in this step too. If the dying
      // one was itself the last, the loop ends here.
      p = pool_[--live_];  // the last live one takes its place
      continue;
    }
    // Exact for constant gravity, whatever the frame length.
    p.position += p.velocity * dt + fall;
    // Must come after the position, which uses the velocity at the start of the step. From rest
    // under a gravity of -10, two steps of 0.1 move -0.05 and then -0.15, together the -0.2 of a
    // single 0.2 step.
    p.velocity += gain;
    p.rotation += p.rotationSpeed * dt;
    ++i;
  }
}

// Cuts the step at each loop end and emits piece by piece. With a looping duration of 1, a step of
// 0.3 from 0.9 covers 0.9 to 1, then wraps and covers 0 to 0.2, so a burst at 0 fires in the
// second piece.
void ParticleSystem::emitOver(float seconds) {
  double from = emissionTime_;
  double remaining = seconds;
  for (int loops = 0; emitting_ && remaining > 0; ++loops) {
    if (loops == kMaxLoopsPerStep) {
      // The clock still lands where the full step would have left it; only the particles of the
      // skipped time are missing.
      emissionTime_ = std::fmod(from + remaining, static_cast<double>(duration_));
      return;
    }
    double to = from + remaining;
    bool ends = to >= duration_;
    double end = ends ? static_cast<double>(duration_) : to;
    // A one-shot system's last moment still fires a burst set right at its end.
    bool closed = ends && !looping;
    // The window includes its start but not its end, so a burst on the border of two steps fires
    // once: with steps 0 to 0.5 and 0.5 to 1, a burst at 0.5 belongs to the second.
    for (const ParticleBurst& b : bursts)
      if (b.time >= from && (b.time < end || (closed && b.time <= end))) emit(b.count);
    rateDebt_ += static_cast<double>(rate_) * (end - from);
    // Whole particles are emitted and the fraction is carried over: at rate 10, steps of 0.25 owe
    // 2.5, emit 2, then owe 3 and emit 3. The small margin counts a sum that rounding left just
    // under a whole number; the debt then dips slightly below zero, so nothing is gained over
    // time.
    double whole = std::floor(rateDebt_ + 1e-9);
    rateDebt_ -= whole;
    // At most a pool's worth: the rest would find no free particle anyway.
    emit(static_cast<int>(std::min(whole, static_cast<double>(pool_.size()))));
    remaining -= end - from;
    from = end;
    if (ends) {
      if (!looping) {
        emitting_ = false;
        emissionTime_ = duration_;
        return;
      }
      from = 0;
    }
  }
  emissionTime_ = from;
}

// What does not fit is dropped, not queued: with 95 of 100 alive, a burst of 30 makes 5. The
// object's matrix and rotation are fetched once for the whole batch.
void ParticleSystem::emit(int count) {
  if (count <= 0 || live_ >= pool_.size()) return;
  Mat4 toWorld = object().worldMatrix();
  Quat turn = object().rotation();
  for (int k = 0; k < count && live_ < pool_.size(); ++k) spawnOne(toWorld, turn);
}

Vec3 ParticleSystem::spawnOffset() {
  switch (emitterShape) {
    case EmitterShape::Point: return {};
    case EmitterShape::Box:
      // Braced initialisers are evaluated left to right, so x takes its draw before y and a seed
      // gives the same box positions each time.
      return {random_.range(-0.5f, 0.5f) * emitterSize.x, random_.range(-0.5f, 0.5f) * emitterSize.y, 0};
    case EmitterShape::Circle: {
      // sqrt: even over the disc's area, not bunched at its centre.
      float r = emitterSize.x * std::sqrt(random_.value());
      float a = random_.range(0.0f, 360.0f) * kDegToRad;
      return {r * std::cos(a), r * std::sin(a), 0};
    }
  }
  return {};
}

// The caller must have checked that a slot is free. The order of the draws is part of what a seed
// produces, so moving or adding one changes the particles of seeded runs. The slot may hold a dead
// particle's data, so each field has to be set here.
void ParticleSystem::spawnOne(const Mat4& toWorld, Quat worldRotation) {
  Particle& p = pool_[live_++];
  p.age = 0;
  p.lifetime = lifetime_.at(random_.value());
  float sizeAt = random_.value();  // one draw for both ends: a big particle stays big
  p.startSize = startSize_.at(sizeAt);
  p.endSize = endSize_.at(sizeAt);
  // The spread is split evenly around the direction: 90 with a spread of 40 gives angles from 70
  // to 110.
  float angle = (direction + random_.range(-0.5f * spread, 0.5f * spread)) * kDegToRad;
  Vec3 heading(std::cos(angle), std::sin(angle), 0);
  float pace = speed.at(random_.value());
  p.rotation = 0;
  p.rotationSpeed = rotationSpeed.at(random_.value());
  Vec3 offset = spawnOffset();
  // World particles take the object's transform once, at birth. The velocity is only rotated, so
  // scaling the object does not make them faster.
  if (simulationSpace == SimulationSpace::World) {
    p.position = toWorld.point(offset);
    p.velocity = worldRotation.rotate(heading) * pace;
  } else {
    p.position = offset;
    p.velocity = heading * pace;
  }
}

// ---------------------------------------------------------------- looks

float ParticleSystem::sizeOf(const Particle& p) const {
  // Halfway through its life, a particle going from 0.2 to 0 measures 0.1.
  return p.startSize + (p.endSize - p.startSize) * std::clamp(p.life(), 0.0f, 1.0f);
}

Color ParticleSystem::colorOf(const Particle& p) const {
  return lerpColor(startColor, endColor, std::clamp(p.life(), 0.0f, 1.0f));
}

Mat4 ParticleSystem::simulationToWorld() const {
  return simulationSpace == SimulationSpace::Local ? object().worldMatrix() : Mat4{};
}

// Fetches the object's matrix on each call for a local system; to place many particles, take
// simulationToWorld() once instead.
Vec3 ParticleSystem::worldPosition(const Particle& p) const {
  return simulationSpace == SimulationSpace::Local ? object().worldMatrix().point(p.position) : p.position;
}

}  // namespace platform
