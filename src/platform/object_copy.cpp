// Copies of live scene objects (a stamp, a trail): built straight from the
// source's members and registered fields, with no trip through JSON, so a
// copy every frame stays cheap.

#include "platform/engine.h"

namespace platform {

SceneObject& Engine::instantiate(const SceneObject& source, Vec3 position, Quat rotation, SceneObject* parent) {
  if (source.removed_) throw LookupError("'" + source.path() + "' was removed and cannot be copied");
  CopyMap copies;
  std::vector<std::pair<const Component*, Component*>> components;
  auto root = copyTree(source, nullptr, copies, components);
  copies.seal();
  // Fields only once the whole subtree exists, so references can find their copies.
  for (const auto& [from, to] : components)
    for (const FieldInfo& field : from->type_->fields)
      if (field.copy) field.copy(*from, *to, copies);
  place(root, position, rotation, parent);
  return *root;
}

std::shared_ptr<SceneObject> Engine::copyTree(const SceneObject& source, SceneObject* parent, CopyMap& copies,
                                              std::vector<std::pair<const Component*, Component*>>& components) {
  auto copy = std::make_shared<SceneObject>(*this, source.name_);
  copy->parent_ = parent;
  copy->tag_ = source.tag_;
  copy->active_ = source.active_;
  copy->localPosition_ = source.localPosition_;
  copy->localRotation_ = source.localRotation_;
  copy->localScale_ = source.localScale_;
  copies.add(source, *copy);
  for (const auto& c : source.components_) {
    if (c->removed_) continue;
    if (!c->type_)
      throw LookupError("'" + source.path() +
                        "' carries a component whose class is not registered; it cannot be copied");
    auto made = c->type_->create();
    made->type_ = c->type_;
    made->enabled_ = c->enabled_;
    copies.add(*c, *made);
    components.push_back({c.get(), made.get()});
    attachComponent(*copy, std::move(made));  // not in the scene yet: no hooks until it is adopted
  }
  copy->children_.reserve(source.children_.size());
  for (const auto& child : source.children_)
    if (!child->removed_) copy->children_.push_back(copyTree(*child, copy.get(), copies, components));
  return copy;
}

}  // namespace platform
