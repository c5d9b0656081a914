// Reading animation clips from a scene file, and writing them back for dumps.

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string_view>

#include "platform/animation/animation_player.h"

namespace platform {

namespace {

// Must agree with the branches in read below: a name missing here is refused before its branch is
// reached, and a name without a branch would be accepted and ignored.
const std::string_view kClipFields[] = {"name",     "duration", "loop",  "sprite", "position",
                                        "rotation", "scale",    "alpha", "events"};

// Stream formatting keeps messages short: 1.5 prints as "1.5", where std::to_string would give
// "1.500000".
std::string number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

float readTime(const Json& j) {
  // Checked first so that the message can name the JSON type found; errors from readFloat get the
  // same "time: " prefix below.
  if (!j.is_number()) throw FieldError("time: expected a number, found " + jsonTypeName(j));
  try {
    return readFloat(j);
  } catch (const FieldError& e) {
    throw FieldError(std::string("time: ") + e.what());
  }
}

// One number turns about z; an array is x, y, z.
Vec3 readRotation(const Json& j, LoadContext& ctx) {
  // A plain 90 becomes {0, 0, 90}.
  if (j.is_number()) return {0, 0, readFloat(j)};
  Vec3 v;
  FieldCodec<Vec3>::read(j, v, ctx);
  return v;
}

// Fills track from an array of key frames in file order; checkTimes sorts them later.
// readValue(json, out) parses one value, so the same loop serves sprites, vectors and alpha. Each
// error carries the index of its key.
template <class V, class ReadValue>
void readTrack(const Json& j, std::vector<AnimationKey<V>>& track, ReadValue readValue) {
  if (!j.is_array()) throw FieldError("expected an array of {\"time\", \"value\"}, found " + jsonTypeName(j));
  track.clear();
  for (std::size_t i = 0; i < j.size(); ++i) {
    const Json& k = j[i];
    std::string at = "[" + std::to_string(i) + "]: ";
    // Both fields are required up front, because the loop below only sees the fields that are
    // there and could not notice a missing one.
    if (!k.is_object() || !k.contains("time") || !k.contains("value"))
      throw FieldError(at + "a key frame needs a \"time\" and a \"value\"");
    AnimationKey<V> key;
    for (auto it = k.begin(); it != k.end(); ++it) {
      try {
        if (it.key() == "time")
          key.time = readTime(*it);
        else if (it.key() == "value")
          readValue(*it, key.value);
        else
          throw FieldError("unknown field '" + it.key() + "'");
      } catch (const FieldError& e) {
        // readTime has already put "time: " in its message, so only value errors get a prefix
        // here, as in "[2]: value: ...".
        throw FieldError(at + (it.key() == "value" ? "value: " : "") + e.what());
      }
    }
    track.push_back(std::move(key));
  }
}

// Reads one event. A missing argument leaves e.argument empty, which is different from an argument
// of 0.
AnimationEvent readEvent(const Json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected {\"time\", \"message\"}, found " + jsonTypeName(j));
  AnimationEvent e;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "time") {
      e.time = readTime(*it);
    } else if (it.key() == "message") {
      FieldCodec<std::string>::read(*it, e.message, ctx);
    } else if (it.key() == "argument") {
      int n = 0;
      try {
        FieldCodec<int>::read(*it, n, ctx);
      } catch (const FieldError& err) {
        throw FieldError(std::string("argument: ") + err.what());
      }
      e.argument = n;
    } else {
      throw FieldError("unknown field '" + it.key() + "'");
    }
  }
  // Catches both a missing message and one given as an empty string.
  if (e.message.empty()) throw FieldError("an event needs a \"message\"");
  return e;
}

// Both ends count as inside: with a duration of 2, keys at 0 and 2 pass and one at 2.1 is refused.
// The check runs before the sort, so the index in the message is the key's place in the file.
template <class V>
void checkTimes(const char* track, std::vector<AnimationKey<V>>& keys, float duration) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].time < 0 || keys[i].time > duration)
      throw FieldError(std::string(track) + "[" + std::to_string(i) + "]: time " + number(keys[i].time) +
                       " is outside the clip (0 to " + number(duration) + ")");
  // Stable, so keys with equal times keep the order they had in the file.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

// Writes the array of "time" and "value" objects that readTrack takes.
template <class V, class WriteValue>
Json writeTrack(const std::vector<AnimationKey<V>>& keys, WriteValue writeValue) {
  Json out = Json::array();
  for (const auto& k : keys) out.push_back({{"time", k.time}, {"value", writeValue(k.value)}});
  return out;
}

}  // namespace

// Builds the clip in a local and moves it into v as the last step, so a clip that fails leaves v
// as it was. Errors gain a prefix at each level on the way out, for example "position: [1]: value:
// ...".
void FieldCodec<AnimationClip>::read(const Json& j, AnimationClip& v, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected a clip object, found " + jsonTypeName(j));
  AnimationClip clip;
  bool named = false;
  auto vec3 = [&ctx](const Json& value, Vec3& out) { FieldCodec<Vec3>::read(value, out, ctx); };
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (std::find(std::begin(kClipFields), std::end(kClipFields), key) == std::end(kClipFields))
      throw FieldError("unknown field '" + key + "' in a clip");
    try {
      if (key == "name") {
        FieldCodec<std::string>::read(*it, clip.name, ctx);
        named = true;
      } else if (key == "duration") {
        FieldCodec<float>::read(*it, clip.duration, ctx);
      } else if (key == "loop") {
        FieldCodec<bool>::read(*it, clip.loop, ctx);
      } else if (key == "sprite") {
        readTrack(*it, clip.sprite,
                  [&ctx](const Json& value, SpriteRef& out) { FieldCodec<SpriteRef>::read(value, out, ctx); });
      } else if (key == "position") {
        readTrack(*it, clip.position, vec3);
      } else if (key == "rotation") {
        readTrack(*it, clip.rotation, [&ctx](const Json& value, Vec3& out) { out = readRotation(value, ctx); });
      } else if (key == "scale") {
        readTrack(*it, clip.scale, vec3);
      } else if (key == "alpha") {
        readTrack(*it, clip.alpha, [&ctx](const Json& value, float& out) { FieldCodec<float>::read(value, out, ctx); });
      } else if (key == "events") {
        if (!it->is_array()) throw FieldError("expected an array of events, found " + jsonTypeName(*it));
        for (std::size_t i = 0; i < it->size(); ++i) {
          try {
            clip.events.push_back(readEvent((*it)[i], ctx));
          } catch (const FieldError& e) {
            throw FieldError("[" + std::to_string(i) + "]: " + e.what());
          }
        }
      }
    } catch (const FieldError& e) {
      throw FieldError(key + ": " + e.what());
    }
  }
  // Tested before the checks below, whose messages use the name to say which clip is at fault.
  if (!named || clip.name.empty()) throw FieldError("a clip needs a \"name\"");
  std::string where = "clip '" + clip.name + "': ";
  try {
    // Duration and times are checked only after all fields are read, since a track may be read
    // before the duration it is measured against. Written as a negation, the test also refuses
    // NaN.
    if (!(clip.duration > 0)) throw FieldError("duration must be above 0, found " + number(clip.duration));
    checkTimes("sprite", clip.sprite, clip.duration);
    checkTimes("position", clip.position, clip.duration);
    checkTimes("rotation", clip.rotation, clip.duration);
    checkTimes("scale", clip.scale, clip.duration);
    checkTimes("alpha", clip.alpha, clip.duration);
    // The same bounds and stable order as checkTimes, repeated because events are not AnimationKey
    // values. Events at the same time stay in file order.
    for (std::size_t i = 0; i < clip.events.size(); ++i)
      if (clip.events[i].time < 0 || clip.events[i].time > clip.duration)
        throw FieldError("events[" + std::to_string(i) + "]: time " + number(clip.events[i].time) +
                         " is outside the clip (0 to " + number(clip.duration) + ")");
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  } catch (const FieldError& e) {
    throw FieldError(where + e.what());
  }
  v = std::move(clip);
}

// Name, duration and loop are always written, tracks and events only when they hold something;
// read leaves an absent track empty, so nothing is lost.
Json FieldCodec<AnimationClip>::write(const AnimationClip& v) {
  Json out = {{"name", v.name}, {"duration", v.duration}, {"loop", v.loop}};
  auto vec3 = [](Vec3 p) { return FieldCodec<Vec3>::write(p); };
  if (!v.sprite.empty())
    out["sprite"] = writeTrack(v.sprite, [](const SpriteRef& s) { return FieldCodec<SpriteRef>::write(s); });
  if (!v.position.empty()) out["position"] = writeTrack(v.position, vec3);
  // Rotations go out as full vectors, so one read from a plain 90 is written with its x and y
  // zeros too.
  if (!v.rotation.empty()) out["rotation"] = writeTrack(v.rotation, vec3);
  if (!v.scale.empty()) out["scale"] = writeTrack(v.scale, vec3);
  if (!v.alpha.empty()) out["alpha"] = writeTrack(v.alpha, [](float a) { return Json(a); });
  if (!v.events.empty()) {
    Json events = Json::array();
    for (const auto& e : v.events) {
      Json item = {{"time", e.time}, {"message", e.message}};
      // Tests whether an argument is present, not its value, so an argument of 0 is still written.
      if (e.argument) item["argument"] = *e.argument;
      events.push_back(std::move(item));
    }
    out["events"] = std::move(events);
  }
  return out;
}

}  // namespace platform
