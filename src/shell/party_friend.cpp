#include "shell/party_friend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/media/audio_source.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/party_record.h"

using namespace platform;

namespace party {

namespace {

enum class Motion { Hop, Jump, Tilt, Wiggle, Sniff, Squash, Clap, Lean, Wave };

// The blink's rhythm, the same on every run: the seeded generator is kept
// for what the child's play draws from it.
constexpr std::array<double, 4> kBlinkGaps = {3.1, 4.3, 2.6, 3.7};
constexpr double kBlinkSeconds = 0.14;

// The dress-up stage's item art, by slot: "<kind>_<number>".
std::string itemArt(const char* kind, int number) {
  return std::string("dressup/") + kind + "_" + std::to_string(number);
}

}  // namespace

struct PartyFriend::Answer {
  std::string_view word;
  FriendPose PartyFriend::*pose;
  Motion motion;
  double hold;  // seconds the pose picture stays before the idle one comes back
};

namespace {

// The words a stage may say (kit::reaction), and the tap's own "wave".
const std::array<PartyFriend::Answer, 9> kAnswers = {{
    {"cheer", &PartyFriend::cheer, Motion::Hop, 0.9},
    {"oops", &PartyFriend::oops, Motion::Tilt, 0.8},
    {"giggle", &PartyFriend::giggle, Motion::Wiggle, 0.8},
    {"sniff", &PartyFriend::sniff, Motion::Sniff, 1.0},
    {"lick", &PartyFriend::lick, Motion::Squash, 1.0},
    {"clap", &PartyFriend::clap, Motion::Clap, 1.0},
    {"jump", &PartyFriend::jump, Motion::Jump, 0.9},
    {"watch", &PartyFriend::watch, Motion::Lean, 1.2},
    {"wave", &PartyFriend::wave, Motion::Wave, 0.9},
}};

// A tap gets one of these, never the one it got last.
constexpr std::array<std::string_view, 4> kTapAnswers = {"giggle", "jump", "clap", "wave"};

}  // namespace

void PartyFriend::start() {
  standing();
  nextBlink_ = kBlinkGaps[0];
  if (!object().findComponent<AudioSource>()) object().addComponent<AudioSource>().playOnAwake = false;
  if (wearsOutfit) wearOutfit();
  show(idleFace());
}

// How the friend stands at rest, taken once: at its start, or at an answer
// that comes first (a stage's or a tap's in the scene's first frame).
void PartyFriend::standing() {
  if (standing_) return;
  standing_ = true;
  const SceneObject& self = object();
  restPosition_ = self.localPosition();
  restAngles_ = self.localEulerAngles();
  restScale_ = self.localScale();
}

void PartyFriend::update() {
  const double dt = engine().clock().deltaTime;
  if (poseLeft_ > 0) {
    poseLeft_ -= dt;
    if (poseLeft_ > 0) return;
    reaction_.clear();
  }
  if (blinkLeft_ > 0) {
    blinkLeft_ -= dt;
    if (blinkLeft_ > 0) return;
  }
  nextBlink_ -= dt;
  if (nextBlink_ <= 0 && blink) {
    blinks_ = (blinks_ + 1) % kBlinkGaps.size();
    nextBlink_ = kBlinkGaps[blinks_];
    blinkLeft_ = kBlinkSeconds;
    show(blink);
    return;
  }
  show(idleFace());
}

void PartyFriend::pointerDown() {
  const int count = static_cast<int>(kTapAnswers.size());
  int k = engine().random().range(0, lastTap_ < 0 ? count : count - 1);
  if (lastTap_ >= 0 && k >= lastTap_) ++k;
  lastTap_ = k;
  react(kTapAnswers[static_cast<std::size_t>(k)]);
}

void PartyFriend::react(std::string_view what) {
  for (const PartyFriend::Answer& answer : kAnswers)
    if (answer.word == what) return play(answer);
  engine().log().error("the friend has no answer to '" + std::string(what) + "'");
}

void PartyFriend::play(const Answer& answer) {
  const FriendPose& pose = this->*answer.pose;
  reaction_ = std::string(answer.word);
  poseLeft_ = answer.hold;
  blinkLeft_ = 0;
  show(pose.picture ? pose.picture : idleFace());
  if (pose.sound)
    if (auto* voice = object().findComponent<AudioSource>()) voice->playOneShot(pose.sound, volume);
  if (moves) move(answer);
}

void PartyFriend::rest() {
  standing();
  SceneObject& self = object();
  tween::kill(self);
  self.setLocalPosition(restPosition_);
  self.setLocalEulerAngles(restAngles_);
  self.setLocalScale(restScale_);
}

// Each answer starts from the friend at rest, so answers in quick succession
// never add up to a friend that drifts, leans or grows.
void PartyFriend::move(const Answer& answer) {
  rest();
  SceneObject& self = object();
  const Vec3 s = restScale_;
  const auto turned = [&](float degrees) { return Vec3{restAngles_.x, restAngles_.y, restAngles_.z + degrees}; };
  switch (answer.motion) {
    case Motion::Hop: tween::localJump(self, restPosition_, 0.55f, 1, 0.45f).ease(Ease::Linear); break;
    case Motion::Jump: tween::localJump(self, restPosition_, 1.0f, 1, 0.6f).ease(Ease::Linear); break;
    case Motion::Sniff: tween::localJump(self, restPosition_, 0.1f, 3, 0.6f).ease(Ease::Linear); break;
    // The head tilts and comes back: a soft "oh", no shake.
    case Motion::Tilt: tween::localRotate(self, turned(9), 0.25f).ease(Ease::OutQuad).loops(2, LoopType::Yoyo); break;
    case Motion::Lean: tween::localRotate(self, turned(-4), 0.3f).ease(Ease::InOutSine).loops(2, LoopType::Yoyo); break;
    case Motion::Wiggle: tween::punchRotation(self, {0, 0, 6}, 0.6f, 8, 0.5f); break;
    case Motion::Wave: tween::punchRotation(self, {0, 0, 4}, 0.5f, 4, 0.5f); break;
    case Motion::Squash: tween::punchScale(self, {s.x * 0.05f, -s.y * 0.05f, 0}, 0.5f, 4, 0.5f); break;
    case Motion::Clap: tween::punchScale(self, {s.x * 0.06f, s.y * 0.06f, 0}, 0.6f, 6, 0.5f); break;
  }
}

void PartyFriend::show(const SpriteRef& sprite) {
  if (!sprite) return;
  if (SceneObject* p = picture.get())
    if (auto* renderer = p->findComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

const SpriteRef& PartyFriend::idleFace() const {
  if (moods.empty() || dirt.empty()) return idle;
  float clean = 0;
  for (const ObjectRef& d : dirt) {
    const SceneObject* o = d.get();
    const SpriteRenderer* r = o ? o->findComponent<SpriteRenderer>() : nullptr;
    clean += (r && o->activeInHierarchy()) ? 1 - r->color.a : 1;
  }
  clean /= static_cast<float>(dirt.size());
  const auto k = static_cast<std::size_t>(std::lround(clean * static_cast<float>(moods.size() - 1)));
  return moods[std::min(k, moods.size() - 1)];
}

void PartyFriend::wearOutfit() {
  const Outfit& outfit = PartyRecord::current().outfit;
  const struct {
    ObjectRef& slot;
    const char* kind;
    int number;
  } worn[] = {{glassesSlot, "glasses", outfit.glasses},
              {bowSlot, "bow", outfit.bow},
              {capSlot, "cap", outfit.cap},
              {patternSlot, "pattern", outfit.pattern}};
  SpriteLibrary& art = SpriteLibrary::of(engine());
  for (const auto& w : worn) {
    SceneObject* slot = w.slot.get();
    auto* renderer = slot ? slot->findComponent<SpriteRenderer>() : nullptr;
    if (!renderer) continue;
    const Sprite* item = w.number > 0 ? art.find(itemArt(w.kind, w.number)) : nullptr;
    renderer->setEnabled(item != nullptr);
    if (item) renderer->sprite = item;
  }
}

}  // namespace party
