/*
 * Keeps the registered component types and answers lookups by name or by C++ type. Each entry is
 * owned by types_, and both maps point at that same entry, so it must never move.
 */
#include "platform/registry.h"

#include <stdexcept>

namespace platform {

namespace {
// The first match wins. inherits() puts a base's fields in front of the class's own but its
// operations and sequences behind, so the order of the lists decides between equal names.
template <class V>
const V* byName(const std::vector<V>& list, std::string_view n) {
  for (const auto& v : list)
    if (v.name == n) return &v;
  return nullptr;
}
}  // namespace

const FieldInfo* ComponentType::field(std::string_view n) const { return byName(fields, n); }
const OperationInfo* ComponentType::operation(std::string_view n) const { return byName(operations, n); }
const SequenceInfo* ComponentType::sequence(std::string_view n) const { return byName(sequences, n); }

ComponentType& ComponentRegistry::insert(std::string name, const std::type_info& type) {
  // Checked before anything is stored, so a refused name leaves the tables unchanged.
  if (byName_.count(name)) throw std::logic_error("component type registered twice: " + name);
  auto t = std::make_unique<ComponentType>();
  t->name = name;
  t->type = type;
  ComponentType& ref = *t;
  byName_[name] = &ref;
  byType_[type] = &ref;
  // Moves only the owning pointer: the entry stays put, and ref stays valid.
  types_.push_back(std::move(t));
  return ref;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::find(const std::type_info& type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::string ComponentRegistry::nameOf(const std::type_info& type) const {
  const ComponentType* t = find(type);
  return t ? t->name : std::string(type.name());
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [n, t] : byName_) out.push_back(n);
  return out;
}

}  // namespace platform
