#pragma once
// The friend, the puppy who watches the child play: in every stage and on
// the home menu. A stage tells it what just happened (kit::tellFriend) and it
// answers with a pose, a motion and a sound, then goes back to its idle self;
// a tap on it gets an answer at once, never the same one twice in a row. Its
// only life of its own is a blink: it never cheers unless told of a success.
//
// It wears the outfit of the run's party record on its slots, and where the
// scene gives it dirt to watch (the bath) its idle face follows how clean it is.

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/media/audio_clip.h"
#include "platform/object.h"
#include "platform/sprites/sprite_library.h"
#include "platform/tween/tween.h"

namespace party {

// One answer's look and sound. No picture: the idle one stays.
struct FriendPose {
  platform::SpriteRef picture;
  platform::ClipRef sound;
  static void describe(platform::RecordFields<FriendPose>& f) {
    f.field("picture", &FriendPose::picture).field("sound", &FriendPose::sound);
  }
};

class PartyFriend : public platform::Component {
 public:
  platform::ObjectRef picture;  // the child whose renderer shows the friend
  platform::SpriteRef idle;
  platform::SpriteRef blink;  // none: it never blinks
  // Idle faces from muddy-glum to clean-happy, picked by how much of `dirt`
  // is gone (its renderers' alpha; an object removed is clean).
  std::vector<platform::SpriteRef> moods;
  std::vector<platform::ObjectRef> dirt;
  // Whether the answers move the friend (the pup sitting in its tub only
  // changes its face).
  bool moves = true;
  float volume = 0.9f;
  // The slots the outfit is worn on; wearsOutfit false where the scene
  // dresses the friend itself (the dress-up stage).
  bool wearsOutfit = true;
  platform::ObjectRef glassesSlot, bowSlot, capSlot, patternSlot;

  FriendPose cheer, oops, giggle, sniff, lick, clap, jump, watch, wave;

  // Plays the answer to one of kit::reaction's words; an unknown word is an
  // error line and no answer.
  void react(std::string_view what);
  // The answer playing now ("" when idle).
  const std::string& reaction() const { return reaction_; }

  void start() override;
  void update() override;
  void pointerDown() override;

  struct Answer;

 private:
  void play(const Answer& answer);
  void move(const Answer& answer);
  void standing();
  void rest();
  void show(const platform::SpriteRef& sprite);
  const platform::SpriteRef& idleFace() const;
  void wearOutfit();

  std::string reaction_;
  int lastTap_ = -1;
  double poseLeft_ = 0;   // seconds the answer's picture stays
  double nextBlink_ = 0;  // seconds to the next blink
  double blinkLeft_ = 0;
  std::size_t blinks_ = 0;
  bool standing_ = false;
  platform::Vec3 restPosition_, restAngles_, restScale_{1, 1, 1};
};

}  // namespace party
