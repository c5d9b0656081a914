/*
 * Works out on each update what to touch next and moves the hint there, reading the panels from
 * DressingScript and the worn items from ToppingScript, both looked up once at start.
 */
#include "stages/dressup/dressup_guide.h"

#include "input/button/pivra_button.h"
#include "platform/engine.h"
#include "stages/dressup/dressup_names.h"
#include "stages/kit/stage_hint.h"

using platform::SceneObject;

namespace {

SceneObject* firstItem(const SceneObject& panel) {
  for (const auto& child : panel.children())
    if (child->activeSelf() && child->findComponent<PivraButton>()) return child.get();
  return nullptr;
}

}  // namespace

void DressupGuide::start() {
  panels_ = engine().findComponent<DressingScript>();
  dresser_ = engine().findComponent<ToppingScript>();
}

void DressupGuide::update() {
  SceneObject* target = nextTarget();
  // The hint is pointed only when the target changes, not on every update.
  if (!target || target == current_.get()) return;
  current_ = target;
  kit::StageHint::point(engine(), *target);
}

SceneObject* DressupGuide::nextTarget() const {
  const DressingScript* panels = panels_.get();
  const ToppingScript* dresser = dresser_.get();
  if (!panels || !dresser) return nullptr;
  // The first slot not yet dressed settles the answer. With glasses on and no bow, slot 1 gives
  // the first active button in an open Panelsss[1], otherwise icons[1].
  for (int slot = 0; slot < 3; ++slot) {
    if (dresser->dressed(slot)) continue;
    const auto k = static_cast<std::size_t>(slot);
    SceneObject* panel = k < panels->Panelsss.size() ? panels->Panelsss[k].get() : nullptr;
    if (panel && panel->activeInHierarchy())
      if (SceneObject* item = firstItem(*panel)) return item;
    return k < icons.size() ? icons[k].get() : nullptr;
  }
  return engine().find(dressup::names::kNext);
}
