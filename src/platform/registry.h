#pragma once
// One registration per component class: its type name, a factory, the fields
// a scene file may set and the operations and sequences reachable by name.
// That one table serves scene loading, named messages, delayed calls,
// sequences started by name and the runner's dumps.
//
//   registry.add<Door>("Door")
//       .field("speed", &Door::speed)
//       .operation("Open", &Door::Open)        // void Open()
//       .operation("Knock", &Door::Knock)      // void Knock(int)
//       .sequence("swing", &Door::swing);      // Sequence swing()

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/component.h"
#include "platform/fields.h"

namespace platform {

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, LoadContext&)> read;
  std::function<Json(const Component&)> write;
  // Copies the value from one component of the class to another (a live
  // object being copied), pointing references into the subtree at the copies.
  std::function<void(const Component& from, Component& to, const CopyMap&)> copy;
};

struct OperationInfo {
  std::string name;
  bool takesInteger = false;
  std::function<void(Component&, int)> call;
};

struct SequenceInfo {
  std::string name;
  std::function<Sequence(Component&)> make;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::shared_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<SequenceInfo> sequences;

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
  const SequenceInfo* sequence(std::string_view n) const;
};

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  // The member may be declared by a base class of T (the stage state a drag role reads).
  template <class V, class B, std::enable_if_t<std::is_base_of_v<B, T>, int> = 0>
  TypeBuilder& field(std::string name, V B::*member) {
    type_.fields.push_back(
        {std::move(name),
         [member](Component& c, const Json& j, LoadContext& ctx) {
           FieldCodec<V>::read(j, static_cast<T&>(c).*member, ctx);
         },
         [member](const Component& c) { return FieldCodec<V>::write(static_cast<const T&>(c).*member); },
         [member](const Component& from, Component& to, const CopyMap& copies) {
           V& value = static_cast<T&>(to).*member;
           value = static_cast<const T&>(from).*member;
           FieldRemap<V>::remap(value, copies);
         }});
    return *this;
  }

  // A number a scene file may set only from `lo` to `hi`: a duration, a count
  // that the game turns into loops or swings, where an absurd value would
  // overflow what it becomes.
  template <class V, class B, std::enable_if_t<std::is_base_of_v<B, T> && std::is_arithmetic_v<V>, int> = 0>
  TypeBuilder& field(std::string name, V B::*member, V lo, V hi) {
    field(std::move(name), member);
    auto& read = type_.fields.back().read;
    read = [member, lo, hi](Component& c, const Json& j, LoadContext& ctx) {
      V v{};
      FieldCodec<V>::read(j, v, ctx);
      if (!(v >= lo && v <= hi)) throw FieldError(outOfRangeText(lo, hi, j));
      static_cast<T&>(c).*member = v;
    };
    return *this;
  }

  // A field read and written through the class's own functions.
  template <class V>
  TypeBuilder& property(std::string name, V (T::*get)() const, void (T::*set)(V)) {
    type_.fields.push_back(
        {std::move(name),
         [set](Component& c, const Json& j, LoadContext& ctx) {
           std::decay_t<V> v{};
           FieldCodec<std::decay_t<V>>::read(j, v, ctx);
           (static_cast<T&>(c).*set)(v);
         },
         [get](const Component& c) { return FieldCodec<std::decay_t<V>>::write((static_cast<const T&>(c).*get)()); },
         [get, set](const Component& from, Component& to, const CopyMap& copies) {
           std::decay_t<V> v = (static_cast<const T&>(from).*get)();
           FieldRemap<std::decay_t<V>>::remap(v, copies);
           (static_cast<T&>(to).*set)(v);
         }});
    return *this;
  }

  template <class B>
  TypeBuilder& operation(std::string name, void (B::*op)()) {
    type_.operations.push_back({std::move(name), false, [op](Component& c, int) { (static_cast<T&>(c).*op)(); }});
    return *this;
  }
  template <class B>
  TypeBuilder& operation(std::string name, void (B::*op)(int)) {
    type_.operations.push_back({std::move(name), true, [op](Component& c, int n) { (static_cast<T&>(c).*op)(n); }});
    return *this;
  }
  template <class B>
  TypeBuilder& sequence(std::string name, Sequence (B::*make)()) {
    type_.sequences.push_back({std::move(name), [make](Component& c) { return (static_cast<T&>(c).*make)(); }});
    return *this;
  }

  // Takes over the fields, operations and sequences of a registered base class.
  TypeBuilder& inherits(const ComponentType& base) {
    type_.fields.insert(type_.fields.begin(), base.fields.begin(), base.fields.end());
    type_.operations.insert(type_.operations.end(), base.operations.begin(), base.operations.end());
    type_.sequences.insert(type_.sequences.end(), base.sequences.begin(), base.sequences.end());
    return *this;
  }

 private:
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  template <class T>
  TypeBuilder<T> add(std::string name) {
    auto& t = insert(std::move(name), typeid(T));
    t.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    return TypeBuilder<T>(t);
  }
  const ComponentType* find(std::string_view name) const;
  const ComponentType* find(const std::type_info& type) const;
  template <class T>
  const ComponentType* find() const {
    return find(typeid(T));
  }
  std::string nameOf(const std::type_info& type) const;
  std::vector<std::string> names() const;

  // A table that a library keeps beside the component types, one of each
  // class, made empty when first asked for: what the library's components
  // look up at run time and other folders fill as they register (the
  // drags' roles, added by the stages).
  template <class T>
  T& table() {
    std::shared_ptr<void>& slot = tables_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  ComponentType& insert(std::string name, const std::type_info& type);
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::map<std::string, ComponentType*, std::less<>> byName_;
  std::map<std::type_index, ComponentType*> byType_;
  std::map<std::type_index, std::shared_ptr<void>> tables_;
};

}  // namespace platform
