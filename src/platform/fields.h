#pragma once
// How a field of a component (or of a data record inside one) is read from a
// scene file and written back for a dump. One codec per value type.
//
// Value shapes in scene files:
//   int, float, bool, text     JSON number, boolean, string
//   Vec2 / Vec3                [x, y] or [x, y, z] (z defaults to 0)
//   Color                      "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1
//   enumeration                its name or its number
//   array                      a JSON array of the element shape
//   ObjectRef                  the object's path "Root/Child" or null
//   ComponentRef<T>            the path of an object that carries a T, or null
//   data record                a JSON object with the record's fields

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"

namespace platform {

using Json = nlohmann::json;

// A refused scene file; the message names the file, the object and the field.
class LoadError : public std::runtime_error {
 public:
  explicit LoadError(const std::string& what) : std::runtime_error(what) {}
};

// A value in a scene file that does not fit its field; the loader adds where it stood.
class FieldError : public std::runtime_error {
 public:
  explicit FieldError(const std::string& what) : std::runtime_error(what) {}
};

class LoadContext;
struct TemplateLibrary;

// A reference by path, resolved once the whole scene has been built.
struct PendingReference {
  std::string path;
  std::string where;                       // object path and field, for the message
  std::function<bool(SceneObject*)> bind;  // false: the object lacks what the field needs
};

class LoadContext {
 public:
  virtual ~LoadContext() = default;
  virtual Engine& engine() = 0;
  // Describes where the value being read stands ("file: object path: field").
  virtual std::string where() const = 0;
  virtual void defer(PendingReference ref) = 0;
  // The templates of the file being read.
  virtual std::shared_ptr<const TemplateLibrary> templates() = 0;
};

// Enumerations name their values through an ADL function
//   const EnumNames& enumNames(MyEnum);
using EnumNames = std::vector<std::pair<std::string_view, int>>;

template <class T, class = void>
struct FieldCodec;  // specialised per value type

// The objects and components of a live subtree and the copies made of them,
// so references inside the subtree can be pointed at the copies.
class CopyMap {
 public:
  void add(const SceneObject& source, SceneObject& copy) { objects_.push_back({&source, &copy}); }
  void add(const Component& source, Component& copy) { components_.push_back({&source, &copy}); }
  // Sorts for the look-ups; call once everything has been added.
  void seal();
  // The copy of an object or component of the subtree; anything else is itself.
  SceneObject* object(SceneObject* source) const;
  Component* component(Component* source) const;

 private:
  template <class T>
  using Pair = std::pair<const T*, T*>;
  std::vector<Pair<SceneObject>> objects_;
  std::vector<Pair<Component>> components_;
};

// What a copied field value does with the references it holds: by default
// nothing (a plain value), references into the subtree move to the copies.
template <class T, class = void>
struct FieldRemap {
  static void remap(T&, const CopyMap&) {}
};

// Data records (a key frame, a particle set-up...) list their fields with
//   static void describe(RecordFields<T>& f) { f.field("time", &T::time); ... }
template <class T>
class RecordFields {
 public:
  struct Entry {
    std::string name;
    std::function<void(T&, const Json&, LoadContext&)> read;
    std::function<Json(const T&)> write;
    std::function<void(T&, const CopyMap&)> remap;
  };
  template <class V>
  RecordFields& field(std::string name, V T::*member) {
    entries.push_back({std::move(name),
                       [member](T& t, const Json& j, LoadContext& ctx) { FieldCodec<V>::read(j, t.*member, ctx); },
                       [member](const T& t) { return FieldCodec<V>::write(t.*member); },
                       [member](T& t, const CopyMap& copies) { FieldRemap<V>::remap(t.*member, copies); }});
    return *this;
  }
  std::vector<Entry> entries;
};

std::string jsonTypeName(const Json& j);
// A JSON number as a float; throws FieldError when it lies beyond what a
// float holds (1e39 would become infinity and draw nothing).
float readFloat(const Json& j);
// The refusal of a number beyond a field's bounds.
std::string outOfRangeText(double lo, double hi, const Json& found);
Color parseColor(const Json& j);
Json colorToJson(Color c);

template <>
struct FieldCodec<bool> {
  static void read(const Json& j, bool& v, LoadContext&) {
    if (!j.is_boolean()) throw FieldError("expected true or false, found " + jsonTypeName(j));
    v = j.get<bool>();
  }
  static Json write(bool v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void read(const Json& j, T& v, LoadContext&) {
    if (!j.is_number()) throw FieldError("expected a whole number, found " + jsonTypeName(j));
    double d = j.get<double>();
    if (d != std::floor(d)) throw FieldError("expected a whole number, found " + j.dump());
    // Bounds exact in a double: the lowest value and one past the highest.
    const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lowest = std::is_signed_v<T> ? -end : 0.0;
    if (!(d >= lowest && d < end)) throw FieldError("number out of range: " + j.dump());
    v = static_cast<T>(d);
  }
  static Json write(T v) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void read(const Json& j, T& v, LoadContext&) {
    if (!j.is_number()) throw FieldError("expected a number, found " + jsonTypeName(j));
    if constexpr (std::is_same_v<T, float>)
      v = readFloat(j);
    else
      v = j.get<T>();  // a double: the reader has refused what does not fit one
  }
  static Json write(T v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void read(const Json& j, std::string& v, LoadContext&) {
    if (!j.is_string()) throw FieldError("expected a text, found " + jsonTypeName(j));
    v = j.get<std::string>();
  }
  static Json write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vec2> {
  static void read(const Json& j, Vec2& v, LoadContext&);
  static Json write(Vec2 v) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
  static void read(const Json& j, Vec3& v, LoadContext&);
  static Json write(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
};

template <>
struct FieldCodec<Color> {
  static void read(const Json& j, Color& v, LoadContext&) { v = parseColor(j); }
  static Json write(Color v) { return colorToJson(v); }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void read(const Json& j, E& v, LoadContext&) {
    const EnumNames& names = enumNames(E{});
    if (j.is_string()) {
      auto s = j.get<std::string>();
      for (const auto& [name, value] : names)
        if (name == s) {
          v = static_cast<E>(value);
          return;
        }
      std::string known;
      for (const auto& n : names) known += (known.empty() ? "" : ", ") + std::string(n.first);
      throw FieldError("unknown value '" + s + "' (one of: " + known + ")");
    }
    if (j.is_number_integer()) {
      const bool fits = j.is_number_unsigned()
                            ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                            : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                  j.get<std::int64_t>() <= std::numeric_limits<int>::max();
      const int n = fits ? static_cast<int>(j.get<std::int64_t>()) : 0;
      if (fits)
        for (const auto& [name, value] : names)
          if (value == n) {
            v = static_cast<E>(n);
            return;
          }
      throw FieldError("no value numbered " + j.dump());
    }
    throw FieldError("expected a name or a number, found " + jsonTypeName(j));
  }
  static Json write(E v) {
    for (const auto& [name, value] : enumNames(E{}))
      if (value == static_cast<int>(v)) return std::string(name);
    return static_cast<int>(v);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
    if (!j.is_array()) throw FieldError("expected an array, found " + jsonTypeName(j));
    // Sized first so elements stay in place: references bind to them later.
    v.clear();
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        FieldCodec<T>::read(j[i], v[i], ctx);
      } catch (const FieldError& e) {
        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
  }
  static Json write(const std::vector<T>& v) {
    Json out = Json::array();
    for (const auto& e : v) out.push_back(FieldCodec<T>::write(e));
    return out;
  }
};

template <>
struct FieldCodec<ObjectRef> {
  static void read(const Json& j, ObjectRef& v, LoadContext& ctx);
  static Json write(const ObjectRef& v);
};

template <class T>
struct FieldCodec<ComponentRef<T>> {
  static void read(const Json& j, ComponentRef<T>& v, LoadContext& ctx) {
    v = {};
    if (j.is_null()) return;
    if (!j.is_string()) throw FieldError("expected an object path or null, found " + jsonTypeName(j));
    ComponentRef<T>* target = &v;
    ctx.defer({j.get<std::string>(), ctx.where(), [target](SceneObject* o) {
                 T* c = o->findComponent<T>();
                 if (!c) return false;
                 *target = ComponentRef<T>(c);
                 return true;
               }});
  }
  static Json write(const ComponentRef<T>& v) {
    T* c = v.get();
    return c ? Json(c->object().path()) : Json(nullptr);
  }
};

template <>
struct FieldRemap<ObjectRef> {
  static void remap(ObjectRef& v, const CopyMap& copies) {
    if (SceneObject* o = v.get()) v = ObjectRef(copies.object(o));
  }
};

template <class T>
struct FieldRemap<ComponentRef<T>> {
  static void remap(ComponentRef<T>& v, const CopyMap& copies) {
    // A copy is made by the same factory as its source: the same class.
    if (T* c = v.get()) v = ComponentRef<T>(static_cast<T*>(copies.component(c)));
  }
};

template <class T>
struct FieldRemap<std::vector<T>> {
  static void remap(std::vector<T>& v, const CopyMap& copies) {
    for (T& e : v) FieldRemap<T>::remap(e, copies);
  }
};

template <class T>
struct FieldCodec<T, std::void_t<decltype(T::describe(std::declval<RecordFields<T>&>()))>> {
  static const RecordFields<T>& fields() {
    static const RecordFields<T> f = [] {
      RecordFields<T> r;
      T::describe(r);
      return r;
    }();
    return f;
  }
  static void read(const Json& j, T& v, LoadContext& ctx) {
    if (!j.is_object()) throw FieldError("expected an object, found " + jsonTypeName(j));
    const auto& f = fields();
    for (auto it = j.begin(); it != j.end(); ++it) {
      const typename RecordFields<T>::Entry* entry = nullptr;
      for (const auto& e : f.entries)
        if (e.name == it.key()) entry = &e;
      if (!entry) throw FieldError("unknown field '" + it.key() + "'");
      try {
        entry->read(v, it.value(), ctx);
      } catch (const FieldError& e) {
        throw FieldError(it.key() + ": " + e.what());
      }
    }
  }
  static Json write(const T& v) {
    Json out = Json::object();
    for (const auto& e : fields().entries) out[e.name] = e.write(v);
    return out;
  }
};

template <class T>
struct FieldRemap<T, std::void_t<decltype(T::describe(std::declval<RecordFields<T>&>()))>> {
  static void remap(T& v, const CopyMap& copies) {
    for (const auto& e : FieldCodec<T>::fields().entries) e.remap(v, copies);
  }
};

}  // namespace platform
