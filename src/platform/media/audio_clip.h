#pragma once
// A sound clip: one sound file of sounds/ (Ogg Vorbis, or WAV), known by its
// file stem ("sounds/click_a01.ogg" is the clip "click_a01"). ClipRef is the field type
// that names a clip in a scene file: a name with no file refuses the scene at
// load (a typo in the scene), while the clip of a file that is there but
// damaged loads and plays nothing (the library said why, once).

#include <memory>
#include <string>

#include "platform/fields.h"
#include "platform/media/sound_format.h"

namespace platform {

struct AudioClip {
  std::string name;  // "click_a01"
  std::string path;  // below the asset root: "sounds/click_a01.ogg"
  SoundFormat format;
  std::string damage;  // what is wrong with the file; empty when it plays
  bool playable() const { return damage.empty(); }
  double duration() const { return format.durationSeconds(); }
};

// Shares the clip with the library, so it stays valid whatever happens to it.
class ClipRef {
 public:
  ClipRef() = default;
  explicit ClipRef(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

  explicit operator bool() const { return clip_ != nullptr; }
  const AudioClip* get() const { return clip_.get(); }
  const AudioClip* operator->() const { return clip_.get(); }
  const std::shared_ptr<const AudioClip>& shared() const { return clip_; }
  // Empty text when no clip is set.
  const std::string& name() const;
  bool operator==(const ClipRef& o) const { return clip_ == o.clip_; }

 private:
  std::shared_ptr<const AudioClip> clip_;
};

// Scene files name a clip by its name, or null for none.
template <>
struct FieldCodec<ClipRef> {
  static void read(const Json& j, ClipRef& v, LoadContext& ctx);
  static Json write(const ClipRef& v);
};

}  // namespace platform
