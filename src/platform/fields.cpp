/*
 * Turns single JSON values of a scene file into typed fields, and colours and object references
 * back into JSON. A value of the wrong shape or size ends in a FieldError that says what was
 * expected and what was found. Object references take two steps: read checks the shape and hands
 * the path to the context with a callback, and the callback fills the field later. CopyMap is
 * filled first, then sealed, then asked for copies.
 */
#include "platform/fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/template.h"

namespace platform {

std::string jsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a text";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "an unknown value";
  }
}

float readFloat(const Json& j) {
  const double d = j.get<double>();
  // The check is made on the double, before narrowing. Written as a negated <=, it also refuses
  // NaN, for which every comparison is false.
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) throw FieldError("number out of range: " + j.dump());
  return static_cast<float>(d);
}

std::string outOfRangeText(double lo, double hi, const Json& found) {
  auto text = [](double v) {
    char out[32];
    std::snprintf(out, sizeof out, "%.10g", v);
    return std::string(out);
  };
  return "expected a number from " + text(lo) + " to " + text(hi) + ", found " + found.dump();
}

namespace {
float number(const Json& j, const char* what) {
  if (!j.is_number()) throw FieldError(std::string("expected a number for ") + what + ", found " + jsonTypeName(j));
  return readFloat(j);
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

namespace {
// Binary search by source address, so the pairs must already be sorted by their first member. A
// pointer that is not in the list comes back unchanged. std::less is used because plain < on
// pointers to unrelated objects has no guaranteed order.
template <class T>
T* copyOf(const std::vector<std::pair<const T*, T*>>& pairs, T* source) {
  auto it = std::lower_bound(pairs.begin(), pairs.end(), source, [](const std::pair<const T*, T*>& p, const T* s) {
    return std::less<const T*>()(p.first, s);
  });
  return it != pairs.end() && it->first == source ? it->second : source;
}
}  // namespace

// Sorts by the same address order that copyOf searches in. A pair added after this call could
// break the order and make look-ups miss.
void CopyMap::seal() {
  auto byFirst = [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); };
  std::sort(objects_.begin(), objects_.end(), byFirst);
  std::sort(components_.begin(), components_.end(), byFirst);
}

SceneObject* CopyMap::object(SceneObject* source) const { return copyOf(objects_, source); }
Component* CopyMap::component(Component* source) const { return copyOf(components_, source); }

Color parseColor(const Json& j) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      float parts[4] = {1, 1, 1, 1};
      bool ok = true;
      // Each pair of digits is one channel: 7 characters give three, 9 give four, and without a
      // fourth alpha stays 1. In "#ff8000" the pair 80 is 8 * 16 + 0 = 128, so green is about
      // 0.502. A bad digit only clears ok, and the parts are then not used.
      for (std::size_t k = 0; k < (s.size() - 1) / 2; ++k) {
        int hi = hexDigit(s[1 + 2 * k]), lo = hexDigit(s[2 + 2 * k]);
        if (hi < 0 || lo < 0) ok = false;
        parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) return {parts[0], parts[1], parts[2], parts[3]};
    }
    throw FieldError("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"" + s + "\"");
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    Color c;
    c.r = number(j[0], "red");
    c.g = number(j[1], "green");
    c.b = number(j[2], "blue");
    if (j.size() == 4) c.a = number(j[3], "alpha");
    return c;
  }
  throw FieldError("expected a colour, found " + jsonTypeName(j));
}

Json colorToJson(Color c) {
  // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, written as 80. The clamp keeps each
  // channel to two hex digits.
  auto byte = [](float v) {
    int b = static_cast<int>(v * 255.0f + 0.5f);
    return b < 0 ? 0 : (b > 255 ? 255 : b);
  };
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return std::string(text);
}

void FieldCodec<Vec2>::read(const Json& j, Vec2& v, LoadContext&) {
  if (!j.is_array() || j.size() != 2) throw FieldError("expected [x, y], found " + jsonTypeName(j));
  // Both numbers are read before the assignment, so a bad one leaves v as it was.
  v = {number(j[0], "x"), number(j[1], "y")};
}

void FieldCodec<Vec3>::read(const Json& j, Vec3& v, LoadContext&) {
  if (!j.is_array() || (j.size() != 2 && j.size() != 3))
    throw FieldError("expected [x, y] or [x, y, z], found " + jsonTypeName(j));
  v = {number(j[0], "x"), number(j[1], "y"), j.size() == 3 ? number(j[2], "z") : 0.0f};
}

// The callback keeps the address of v, so the field must not move or be destroyed before the
// reference is bound. The place is asked for now, while the context still stands at this field.
void FieldCodec<ObjectRef>::read(const Json& j, ObjectRef& v, LoadContext& ctx) {
  v = {};
  if (j.is_null()) return;
  if (!j.is_string()) throw FieldError("expected an object path or null, found " + jsonTypeName(j));
  ObjectRef* target = &v;
  ctx.defer({j.get<std::string>(), ctx.where(), [target](SceneObject* o) {
               *target = ObjectRef(o);
               return true;
             }});
}

Json FieldCodec<ObjectRef>::write(const ObjectRef& v) {
  SceneObject* o = v.get();
  return o ? Json(o->path()) : Json(nullptr);
}

void FieldCodec<Template>::read(const Json& j, Template& v, LoadContext& ctx) {
  v = {};
  if (j.is_null()) return;
  if (!j.is_string()) throw FieldError("expected a template name or null, found " + jsonTypeName(j));
  std::string name = j.get<std::string>();
  auto library = ctx.templates();
  // Checked before v is filled, so a refused name leaves v empty.
  if (!library || !library->sources.count(name)) throw FieldError("no template named '" + name + "'");
  v.name = name;
  v.library = std::move(library);
}

}  // namespace platform
