/*
 * Resolves the clip names of scene JSON to clips shared with the AudioLibrary, and writes a clip
 * back as its name or null.
 */
#include "platform/media/audio_clip.h"

#include "platform/engine.h"
#include "platform/media/audio_library.h"

namespace platform {

const std::string& ClipRef::name() const {
  // Static, so the reference returned for an empty ref stays valid.
  static const std::string none;
  return clip_ ? clip_->name : none;
}

void FieldCodec<ClipRef>::read(const Json& j, ClipRef& v, LoadContext& ctx) {
  v = {};
  if (j.is_null()) return;
  if (!j.is_string()) throw FieldError("expected a sound clip name or null, found " + jsonTypeName(j));
  auto* library = ctx.engine().system<AudioLibrary>();
  if (!library) throw FieldError("no sound clips are known to this engine");
  auto name = j.get<std::string>();
  // named rather than find: a damaged clip has to resolve here too, or its scene would be refused.
  v = library->named(name);
  if (v) return;
  throw FieldError("unknown sound clip '" + name + "' (no " + AudioLibrary::kFolder + "/" + name + ".ogg)");
}

Json FieldCodec<ClipRef>::write(const ClipRef& v) { return v ? Json(v.name()) : Json(nullptr); }

}  // namespace platform
