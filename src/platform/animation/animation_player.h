#pragma once
// Animation players: clips of key frames, authored in the scene file, that
// move, turn, scale, fade and swap the sprite of their own object, and send
// named messages to it at set times (the egg's "StopEgg" when it has cracked).
//
//   {"type": "AnimationPlayer", "defaultClip": "crack", "playOnStart": true, "speed": 1,
//    "clips": [{"name": "crack", "duration": 1.2, "loop": false,
//               "sprite":   [{"time": 0, "value": "cake/egg"}, {"time": 0.6, "value": "cake/egg_open"}],
//               "position": [{"time": 0, "value": [0, 0]}, {"time": 0.3, "value": [0, 0.2]}],
//               "rotation": [{"time": 0, "value": 0}, {"time": 0.3, "value": 15}],
//               "scale":    [{"time": 0, "value": [1, 1, 1]}],
//               "alpha":    [{"time": 1, "value": 1}, {"time": 1.2, "value": 0}],
//               "events":   [{"time": 1.2, "message": "StopEgg"},
//                            {"time": 0.5, "message": "Hop", "argument": 2}]}]}
//
// Tracks: sprite steps from key to key; position (local), rotation (Euler
// degrees: one number turns about z, three numbers are x, y, z), scale and
// alpha (the SpriteRenderer colour's alpha) are linear between keys and hold
// the first and last key beyond them. A clip touches only the tracks it has.
//
// Time: a clip advances only while its player is enabled on an active object;
// switched off, it pauses where it is, and switched on again it continues
// from there. The AnimationSystem advances players in the engine's
// tweens-and-animation step, by the frame's game time times `speed`.
//
// Events: each event fires once per pass when playback reaches its time,
// including one at the very end of the clip; a long frame fires every event
// it passed, in time order, across loops. An event that stops, restarts or
// switches off its player ends that frame's playback at that event.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/fields.h"
#include "platform/math.h"
#include "platform/sprites/sprite_library.h"

namespace platform {

template <class V>
struct AnimationKey {
  float time = 0;
  V value{};
};

struct AnimationEvent {
  float time = 0;
  std::string message;          // the operation the object's components receive
  std::optional<int> argument;  // the one integer, when the operation takes one
};

struct AnimationClip {
  std::string name;
  float duration = 1;  // seconds, above 0
  bool loop = false;
  // Each track in time order (the loader sorts them), times within 0..duration.
  std::vector<AnimationKey<SpriteRef>> sprite;
  std::vector<AnimationKey<Vec3>> position;
  std::vector<AnimationKey<Vec3>> rotation;
  std::vector<AnimationKey<Vec3>> scale;
  std::vector<AnimationKey<float>> alpha;
  std::vector<AnimationEvent> events;

  bool touchesRenderer() const { return !sprite.empty() || !alpha.empty(); }
};

template <>
struct FieldCodec<AnimationClip> {
  // Refuses a missing name, a duration not above 0, a key or event outside
  // 0..duration, an event without a message.
  static void read(const Json& j, AnimationClip& v, LoadContext& ctx);
  static Json write(const AnimationClip& v);
};

class AnimationPlayer : public Component {
 public:
  bool playOnStart = true;  // plays the default clip on the player's first frame

  // Settings with limits: the setters refuse a value out of them with a
  // FieldError, which is how a scene file with such a value is refused.
  const std::vector<AnimationClip>& clips() const { return clips_; }
  void setClips(const std::vector<AnimationClip>& clips);  // names unique, and holding the default clip
  const std::string& defaultClip() const { return defaultClip_; }
  void setDefaultClip(const std::string& name);  // "" means the first clip
  float speed() const { return speed_; }
  void setSpeed(float speed);  // 0 or more

  // Plays the default clip from its start.
  void play();
  // Plays a clip by name from its start; throws LookupError for a name it lacks.
  void play(std::string_view clip);
  // Stops where it is: the pose stays, no further events.
  void stop();
  // A clip is running: not stopped and not past the end of a one-shot clip.
  // A player switched off mid-clip is paused, and still playing.
  bool isPlaying() const { return playing_; }
  // Enabled on an active object, and playing.
  bool isAdvancing() const { return playing_ && isActiveAndEnabled(); }

  // The clip last played (nullptr before any) and where in it: seconds into
  // the current pass, and that as a part of its duration (0..1).
  const AnimationClip* currentClip() const;
  float time() const { return time_; }
  float normalizedTime() const;
  // Passes completed by a looping clip since play().
  int completedPasses() const { return passes_; }

  const AnimationClip* findClip(std::string_view name) const;

  // One step of game time (before `speed`): fires the events passed, then
  // poses the object. Called by the AnimationSystem; tests may call it directly.
  void advance(float seconds);

  // Scene-file operations: "Play" (the default clip), "PlayClip" (a clip by
  // its index in `clips`), "Stop".
  void Play() { play(); }
  void PlayClip(int index);
  void Stop() { stop(); }

  void created() override;
  void start() override;

 private:
  void begin(int clipIndex);
  // Fires this pass's events not yet fired up to time `to`; false when one of
  // them stopped, restarted, switched off or removed this player.
  bool fireEventsUpTo(float to);
  void pose();

  std::vector<AnimationClip> clips_;
  std::string defaultClip_;
  float speed_ = 1;

  int clip_ = -1;
  float time_ = 0;
  int passes_ = 0;
  bool playing_ = false;
  std::size_t nextEvent_ = 0;  // the first event of this pass not yet fired
  unsigned run_ = 0;           // bumped by play(), stop() and new clips, so events can tell
  std::string message_;        // the event being sent, safe from what its receiver changes
};

}  // namespace platform
