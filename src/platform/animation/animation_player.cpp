#include "platform/animation/animation_player.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/animation/animation_system.h"
#include "platform/engine.h"
#include "platform/sprites/sprite_renderer.h"

namespace platform {

namespace {

// A pathological clip (tiny and looping, in a long frame) must not stall the
// frame: past this many passes in one step the rest is skipped without events.
constexpr int kMaxPassesPerStep = 10000;

std::string number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// The key frame in force at t: the last one at or before it (the first before the first).
template <class V>
const V& stepAt(const std::vector<AnimationKey<V>>& keys, float t) {
  auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float at, const auto& k) { return at < k.time; });
  return after == keys.begin() ? keys.front().value : std::prev(after)->value;
}

float mix(float a, float b, float t) { return a + (b - a) * t; }
Vec3 mix(Vec3 a, Vec3 b, float t) { return lerp(a, b, t); }

template <class V>
V linearAt(const std::vector<AnimationKey<V>>& keys, float t) {
  auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float at, const auto& k) { return at < k.time; });
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const auto& a = *std::prev(after);
  const auto& b = *after;
  float span = b.time - a.time;
  return span > 0 ? mix(a.value, b.value, (t - a.time) / span) : b.value;
}

}  // namespace

// ---------------------------------------------------------------- settings

void AnimationPlayer::setClips(const std::vector<AnimationClip>& clips) {
  std::set<std::string_view> names;
  for (const auto& c : clips)
    if (!names.insert(c.name).second) throw FieldError("two clips are named '" + c.name + "'");
  if (!defaultClip_.empty() && !names.count(defaultClip_))
    throw FieldError("the default clip '" + defaultClip_ + "' is not among the clips");
  clips_ = clips;
  // The clip that was playing may be gone: start over from nothing.
  clip_ = -1;
  playing_ = false;
  ++run_;
}

void AnimationPlayer::setDefaultClip(const std::string& name) {
  // The clips may come after this field in the file; setClips checks then.
  if (!name.empty() && !clips_.empty() && !findClip(name))
    throw FieldError("no clip named '" + name + "' among the clips");
  defaultClip_ = name;
}

void AnimationPlayer::setSpeed(float speed) {
  if (!(speed >= 0)) throw FieldError("speed must be 0 or more, found " + number(speed));
  speed_ = speed;
}

const AnimationClip* AnimationPlayer::findClip(std::string_view name) const {
  for (const auto& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

const AnimationClip* AnimationPlayer::currentClip() const {
  return clip_ >= 0 ? &clips_[static_cast<std::size_t>(clip_)] : nullptr;
}

float AnimationPlayer::normalizedTime() const {
  const AnimationClip* c = currentClip();
  return c ? time_ / c->duration : 0.0f;
}

// ---------------------------------------------------------------- control

void AnimationPlayer::play() {
  if (defaultClip_.empty()) {
    if (clips_.empty()) throw LookupError("animation player on '" + object().path() + "' has no clips");
    begin(0);
    return;
  }
  play(defaultClip_);
}

void AnimationPlayer::play(std::string_view name) {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].name == name) {
      begin(static_cast<int>(i));
      return;
    }
  throw LookupError("animation player on '" + object().path() + "' has no clip named '" + std::string(name) + "'");
}

void AnimationPlayer::PlayClip(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= clips_.size())
    throw LookupError("animation player on '" + object().path() + "' has no clip number " + std::to_string(index));
  begin(index);
}

void AnimationPlayer::stop() {
  playing_ = false;
  ++run_;
}

void AnimationPlayer::begin(int clipIndex) {
  const AnimationClip& c = clips_[static_cast<std::size_t>(clipIndex)];
  if (c.touchesRenderer() && !object().findComponent<SpriteRenderer>())
    throw LookupError("clip '" + c.name + "' changes a sprite, but '" + object().path() + "' has no sprite renderer");
  clip_ = clipIndex;
  time_ = 0;
  passes_ = 0;
  nextEvent_ = 0;
  playing_ = true;
  ++run_;
  pose();
}

void AnimationPlayer::created() {
  if (AnimationSystem* system = AnimationSystem::of(engine())) system->add(*this);
}

void AnimationPlayer::start() {
  if (playOnStart && !clips_.empty()) play();
}

// ---------------------------------------------------------------- playback

bool AnimationPlayer::fireEventsUpTo(float to) {
  const AnimationClip& c = clips_[static_cast<std::size_t>(clip_)];
  unsigned run = run_;
  while (nextEvent_ < c.events.size() && c.events[nextEvent_].time <= to) {
    const AnimationEvent& e = c.events[nextEvent_++];
    time_ = e.time;
    message_ = e.message;
    std::optional<int> argument = e.argument;
    engine().sendMessage(object(), message_, argument);
    // The receiver may have played, stopped, switched off or removed this player.
    if (run_ != run || removed() || !isActiveAndEnabled()) return false;
  }
  return true;
}

void AnimationPlayer::advance(float seconds) {
  if (!playing_ || clip_ < 0) return;
  unsigned run = run_;
  float remaining = seconds * speed_;
  for (int passes = 0;; ++passes) {
    const AnimationClip& c = clips_[static_cast<std::size_t>(clip_)];
    if (passes == kMaxPassesPerStep) {
      time_ = std::fmod(time_ + remaining, c.duration);
      nextEvent_ = 0;
      while (nextEvent_ < c.events.size() && c.events[nextEvent_].time <= time_) ++nextEvent_;
      break;
    }
    float to = time_ + remaining;
    if (to < c.duration) {
      if (!fireEventsUpTo(to)) break;
      time_ = to;
      break;
    }
    // This step reaches the end of the pass: every event left fires, the end's included.
    if (!fireEventsUpTo(c.duration)) {
      // Switched off by the end event itself: a one-shot clip is over all the same.
      if (run_ == run && !c.loop && time_ >= c.duration) playing_ = false;
      break;
    }
    remaining = to - c.duration;
    if (!c.loop) {
      time_ = c.duration;
      playing_ = false;
      break;
    }
    ++passes_;
    time_ = 0;
    nextEvent_ = 0;
    if (remaining <= 0) break;  // the new pass's events at 0 fire with the next step
  }
  // An event that played another clip has posed the object already.
  if (run_ == run && !removed()) pose();
}

void AnimationPlayer::pose() {
  const AnimationClip* c = currentClip();
  if (!c) return;
  SceneObject& o = object();
  if (!c->position.empty()) o.setLocalPosition(linearAt(c->position, time_));
  if (!c->rotation.empty()) o.setLocalEulerAngles(linearAt(c->rotation, time_));
  if (!c->scale.empty()) o.setLocalScale(linearAt(c->scale, time_));
  if (c->touchesRenderer())
    if (auto* r = o.findComponent<SpriteRenderer>()) {
      if (!c->sprite.empty()) r->sprite = stepAt(c->sprite, time_);
      if (!c->alpha.empty()) r->color.a = linearAt(c->alpha, time_);
    }
}

}  // namespace platform
