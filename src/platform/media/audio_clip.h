#pragma once
// A sound clip: one sound file of sounds/ (Ogg Vorbis, or WAV), known by its
// file stem ("sounds/click_a01.ogg" is the clip "click_a01"). ClipRef is the field type
// that names a clip in a scene file; an unknown or damaged clip refuses the
// scene at load.

#include <memory>
#include <string>

#include "platform/fields.h"
#include "platform/media/sound_format.h"

namespace platform {

struct AudioClip {
  std::string name;  // "click_a01"
  std::string path;  // below the asset root: "sounds/click_a01.ogg"
  SoundFormat format;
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
