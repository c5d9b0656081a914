/*
 * Runs the game: it owns the object tree, drives each frame and delivers the lifecycle hooks. A
 * frame advances the clock, lets the systems begin and dispatch the pointer, runs start() and
 * update(), then sequences, delayed calls, system advances and physics steps. Removals and scene
 * loads asked for on the way wait for endOfFrame(), and removed objects sit in graveyards until
 * then, so raw pointers taken during a frame stay valid. Name and tag indexes follow the attached
 * flag, and the flags on each component keep its hooks paired.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <sstream>

#include "platform/scene_loader.h"

namespace platform {

namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(EngineConfig config)
    : random_(config.seed),
      settings_(std::make_unique<SettingsStore>()),
      config_(std::move(config)),
      sequences_(clock_, log_) {
  log_.setClock([this] { return clock_.time; });
  // Engines can nest: a second one becomes current while it lives, and its destructor hands the
  // place back to the one before.
  previousCurrent_ = gCurrent;
  gCurrent = this;
}

Engine::~Engine() {
  // Sequences go first, while the components that run them still exist.
  sequences_.clear();
  // Free the scene without calling game code: the run is over.
  roots_.clear();
  graveyard_.clear();
  componentGraveyard_.clear();
  if (gCurrent == this) gCurrent = previousCurrent_;
}

Engine& Engine::current() {
  assert(gCurrent && "no engine is running");
  return *gCurrent;
}

bool Engine::hasCurrent() { return gCurrent != nullptr; }

std::optional<std::string> Engine::readAsset(const std::string& path) const {
  // A configured reader replaces the file system entirely: when it finds nothing, the path is not
  // tried on disk.
  if (config_.readAsset) return config_.readAsset(path);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::optional<std::uintmax_t> Engine::assetSize(const std::string& path) const {
  // There is no fallback to disk here, unlike readAsset(): without a callback the size is simply
  // unknown.
  return config_.assetSize ? config_.assetSize(path) : std::nullopt;
}

std::vector<std::string> Engine::listAssets(const std::string& folder) const {
  return config_.listAssets ? config_.listAssets(folder) : std::vector<std::string>{};
}

std::string Engine::describe(const Component& c, std::string_view what) {
  std::string type = c.type() ? c.type()->name : std::string("component");
  std::string where = c.object_ ? c.object_->path() : std::string("?");
  return type + "." + std::string(what) + " on '" + where + "'";
}

// ---------------------------------------------------------------- the frame

void Engine::frame(double realDeltaSeconds) {
  clock_.advance(realDeltaSeconds);
  for (auto& s : systems_) s.system->beginFrame(*this);
  for (auto& s : systems_) s.system->dispatchPointer(*this);
  runStartAndUpdate();
  sequences_.step();
  runDelayedCalls();
  for (auto& s : systems_) s.system->advance(*this);
  // One long frame can take several steps. From an empty backlog, 0.05 game seconds give two steps
  // of 0.02 and leave 0.01 for later frames; with a time scale of 0 no new step falls due.
  while (clock_.takeFixedStep())
    for (auto& s : systems_) s.system->fixedStep(*this);
  endOfFrame();
}

void Engine::collectLive(SceneObject& object) {
  // An inactive or removed object hides everything below it, so the walk stops here. Disabled
  // components are still collected and are filtered when their turn comes.
  if (!object.active_ || object.removed_) return;
  for (const auto& c : object.components_) frameList_.push_back(c.get());
  for (const auto& child : object.children_) collectLive(*child);
}

void Engine::runStartAndUpdate() {
  // The list is a snapshot, so a component added by a hook during this pass waits for the next
  // frame. All the start() calls come before the first update(), so no update() here meets a
  // collected, active component that has not started. Activity is tested again before each call,
  // because an earlier hook may have disabled or removed the component.
  frameList_.clear();
  for (const auto& r : roots_) collectLive(*r);
  // Components are freed only at the end of the frame, so the pointers stay good.
  for (Component* c : frameList_)
    if (!c->started_ && c->isActiveAndEnabled()) {
      // Set before the call, so start() is not delivered a second time whatever happens inside it.
      c->started_ = true;
      guard(*c, "start", [c] { c->start(); });
    }
  for (Component* c : frameList_)
    if (c->started_ && c->isActiveAndEnabled()) guard(*c, "update", [c] { c->update(); });
}

void Engine::runDelayedCalls() {
  // Index loop: a call may schedule further calls.
  for (std::size_t i = 0; i < delayedCalls_.size(); ++i) {
    // The tolerance absorbs rounding. A delay of 0.1f is about 0.1000000015 as a double, so
    // without it a call could miss the frame whose clock reads 0.1 and come a frame late.
    if (delayedCalls_[i].due > clock_.time + 1e-6) continue;
    // Moved out before the call, because a call that schedules another may make the vector
    // reallocate. One scheduled with no delay is already due and runs later in this same pass.
    DelayedCall call = std::move(delayedCalls_[i]);
    delayedCalls_[i].due = -1;  // spent
    delayedCalls_[i].target.reset();
    auto target = call.target.lock();
    // Until the end of the frame a graveyard can keep a removed component alive, so a successful
    // lock() alone does not show that it is still in use.
    if (!target || target->removed()) continue;
    const OperationInfo* op = target->type() ? target->type()->operation(call.operation) : nullptr;
    if (!op) {
      log_.error(describe(*target, "invoke") + ": no operation named '" + call.operation + "'");
      continue;
    }
    if (op->takesInteger) {
      log_.error(describe(*target, call.operation) + ": needs a number; a delayed call has none");
      continue;
    }
    guard(*target, call.operation, [&] { op->call(*target, 0); });
  }
  // Sweeps out spent, cancelled and orphaned entries together, since all three have an expired
  // target.
  delayedCalls_.erase(std::remove_if(delayedCalls_.begin(), delayedCalls_.end(),
                                     [](const DelayedCall& c) { return c.target.expired(); }),
                      delayedCalls_.end());
}

void Engine::invoke(Component& component, std::string_view operation, float delaySeconds) {
  if (component.removed()) return;
  // Due times are in game time, so the time scale stretches or shrinks the wait, and a negative
  // delay counts as none. The weak pointer keeps a waiting call from holding its component in
  // memory.
  delayedCalls_.push_back(
      {component.weak_from_this(), std::string(operation), clock_.time + std::max(0.0f, delaySeconds)});
}

void Engine::cancelInvokes(const Component& component) {
  // Only empties the target and leaves the entry in place, because runDelayedCalls() may be going
  // through this vector by index right now. Its sweep drops the entry.
  for (auto& c : delayedCalls_)
    if (c.target.lock().get() == &component) c.target.reset();
}

void Engine::endOfFrame() {
  // Turns delayed removals that have come due into pending ones, so both kinds go through the same
  // loop below.
  for (std::size_t i = 0; i < delayedRemovals_.size(); ++i) {
    if (delayedRemovals_[i].due > clock_.time + 1e-6) continue;
    if (auto o = delayedRemovals_[i].target.lock()) pendingRemovals_.push_back(o);
    delayedRemovals_[i].target.reset();
  }
  delayedRemovals_.erase(std::remove_if(delayedRemovals_.begin(), delayedRemovals_.end(),
                                        [](const DelayedRemoval& r) { return r.target.expired(); }),
                         delayedRemovals_.end());
  // Removing may run destroyed() hooks that remove more: loop until settled.
  while (!pendingRemovals_.empty() || !pendingComponentRemovals_.empty()) {
    // The batch is taken out first, so that hooks can add new removals to the member list without
    // disturbing this loop. The outer loop picks those up in its next round.
    auto objects = std::move(pendingRemovals_);
    pendingRemovals_.clear();
    for (auto& w : objects)
      if (auto o = w.lock()) removeNow(*o);
    auto comps = std::move(pendingComponentRemovals_);
    pendingComponentRemovals_.clear();
    for (auto& w : comps)
      if (auto c = w.lock()) removeComponentNow(*c);
  }
  if (pendingLoad_) {
    int index = pendingLoad_->index;
    // Cleared before loading, so that a loadScene() called by a hook of the new scene is kept, to
    // be served at the end of the next frame.
    pendingLoad_.reset();
    if (auto reason = loadOrExplain(index)) refusedScene_ = RefusedScene{index, buildList_.scenes[index].file, *reason};
  }
  // Comes last: no hook of this frame is running any more, so the memory can go.
  graveyard_.clear();
  componentGraveyard_.clear();
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
  auto o = std::make_shared<SceneObject>(*this, std::move(name));
  adopt(o, parent);
  return *o;
}

void Engine::adopt(const std::shared_ptr<SceneObject>& object, SceneObject* parent) {
  object->parent_ = parent;
  if (parent)
    parent->children_.push_back(object);
  else
    roots_.push_back(object);
  // An object joins in its parent's state: below a parent not yet in the scene it stays
  // unattached, unindexed and without hooks. This has to come before refreshActivation(), which
  // ignores unattached objects.
  setAttached(*object, parent ? parent->attached_ : true);
  refreshActivation(*object);
}

void Engine::setAttached(SceneObject& object, bool attached) {
  object.attached_ = attached;
  if (attached)
    index(object);
  else
    unindex(object);
  for (const auto& c : object.children_) setAttached(*c, attached);
}

namespace {
void addTo(std::map<std::string, std::vector<SceneObject*>, std::less<>>& lists, const std::string& key,
           SceneObject& object, int& slot) {
  // Creates the list for a key seen for the first time. The slot remembers the object's place, so
  // that it can be taken out later without a search.
  auto& list = lists[key];
  slot = static_cast<int>(list.size());
  list.push_back(&object);
}

template <class SlotOf>
void takeFrom(std::map<std::string, std::vector<SceneObject*>, std::less<>>& lists, const std::string& key,
              SceneObject& object, int& slot, SlotOf slotOf) {
  auto it = lists.find(key);
  if (it == lists.end()) return;
  auto& list = it->second;
  SceneObject* last = list.back();
  // The last entry fills the gap. Removing A from [A, B, C] gives [C, B], and C's slot becomes 0.
  // The lists are therefore not in hierarchy order, and firstActive() has to work that out.
  list[static_cast<std::size_t>(slot)] = last;
  slotOf(*last) = slot;
  list.pop_back();
  if (list.empty()) lists.erase(it);
  // Written last, because when the object is itself the last entry, the line above that updates a
  // slot writes to this same variable.
  slot = -1;
}
}  // namespace

void Engine::index(SceneObject& object) {
  // A slot of zero or more means already listed, so a repeated call adds no second entry.
  if (object.nameSlot_ >= 0 || !object.attached_ || object.removed_) return;
  addTo(byName_, object.name_, object, object.nameSlot_);
  addTo(byTag_, object.tag_, object, object.tagSlot_);
}

void Engine::unindex(SceneObject& object) {
  if (object.nameSlot_ < 0) return;
  // The lists are found through the present name and tag, so an object has to be unindexed before
  // either changes and indexed again after.
  takeFrom(byName_, object.name_, object, object.nameSlot_, [](SceneObject& o) -> int& { return o.nameSlot_; });
  takeFrom(byTag_, object.tag_, object, object.tagSlot_, [](SceneObject& o) -> int& { return o.tagSlot_; });
}

// Whether a comes before b in a depth-first walk with parents first. Both are lifted to the same
// depth, then climb together until they are siblings, and the sibling order decides.
bool Engine::precedes(const SceneObject& a, const SceneObject& b) const {
  auto depth = [](const SceneObject* o) {
    int d = 0;
    for (; o->parent_; o = o->parent_) ++d;
    return d;
  };
  const SceneObject* x = &a;
  const SceneObject* y = &b;
  const int da = depth(x), db = depth(y);
  // With a at depth 3 and b at depth 1, x climbs two levels and y stays where it is.
  for (int d = da; d > db; --d) x = x->parent_;
  for (int d = db; d > da; --d) y = y->parent_;
  if (x == y) return da < db;  // one holds the other: the parent comes first
  // Ends at the roots at the latest, where both parents are null; the siblings are then the
  // scene's roots.
  while (x->parent_ != y->parent_) {
    x = x->parent_;
    y = y->parent_;
  }
  for (const auto& s : x->parent_ ? x->parent_->children_ : roots_) {
    if (s.get() == x) return true;
    if (s.get() == y) return false;
  }
  return false;
}

// Finds the first active match in hierarchy order. Short lists compare their candidates pairwise,
// while long ones walk the tree once and stop at the first hit; both ways give the same object.
// The byTag flag has to fit the index passed in, since the walk reads names or tags directly.
SceneObject* Engine::firstActive(const ObjectLists& lists, std::string_view key, bool byTag) const {
  auto it = lists.find(key);
  if (it == lists.end()) return nullptr;
  const auto& list = it->second;
  // Many objects of one name (a trail of copies): one walk beats ordering them.
  constexpr std::size_t kMostToOrder = 32;
  if (list.size() > kMostToOrder) {
    struct Walk {
      std::string_view key;
      bool byTag;
      SceneObject* operator()(SceneObject& o) const {
        if (!o.active_ || o.removed_) return nullptr;
        if ((byTag ? o.tag_ : o.name_) == key) return &o;
        for (const auto& c : o.children_)
          if (SceneObject* hit = (*this)(*c)) return hit;
        return nullptr;
      }
    };
    const Walk walk{key, byTag};
    for (const auto& r : roots_)
      if (SceneObject* hit = walk(*r)) return hit;
    return nullptr;
  }
  SceneObject* best = nullptr;
  for (SceneObject* o : list) {
    // The index also holds inactive objects, and removed ones until they are detached, so both are
    // filtered here.
    if (o->removed_ || !o->activeInHierarchy()) continue;
    if (!best || precedes(*o, *best)) best = o;
  }
  return best;
}

void Engine::visitActive(const std::function<bool(SceneObject&)>& visit) const {
  // Depth first, parents before children, roots in order.
  std::function<bool(SceneObject&)> walk = [&](SceneObject& o) {
    // True only skips this branch and lets the walk go on to the next sibling; false from visit()
    // ends the whole walk.
    if (!o.active_ || o.removed_) return true;
    if (!visit(o)) return false;
    for (const auto& c : o.children_)
      if (!walk(*c)) return false;
    return true;
  };
  for (const auto& r : roots_)
    if (!walk(*r)) return;
}

SceneObject* Engine::find(std::string_view name) const { return firstActive(byName_, name, false); }

SceneObject& Engine::require(std::string_view name) const {
  if (SceneObject* o = find(name)) return *o;
  throw LookupError("no active object named '" + std::string(name) + "'");
}

// The first part of the path has to name a root, and the rest goes to findChild():
// "HUD/Score/Icon" looks for "Score/Icon" below "HUD". If one root lacks it, the next root of that
// name is tried. Unlike find(), a root that is inactive still matches.
SceneObject* Engine::findPath(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->removed_ || r->name_ != first) continue;
    if (slash == std::string_view::npos) return r.get();
    if (SceneObject* hit = r->findChild(path.substr(slash + 1))) return hit;
  }
  return nullptr;
}

SceneObject* Engine::findWithTag(std::string_view tag) const { return firstActive(byTag_, tag, true); }

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
  // Walks the tree instead of using the tag index, because the index does not keep hierarchy
  // order.
  std::vector<SceneObject*> out;
  visitActive([&](SceneObject& o) {
    if (o.tag() == tag) out.push_back(&o);
    return true;
  });
  return out;
}

void Engine::forEachObject(const std::function<void(SceneObject&)>& visit) const {
  // Inactive objects are visited too. The walk goes over the live lists, so visit() must not add,
  // move or immediately remove objects; destroy() is fine, as it only queues.
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    if (o.removed_) return;
    visit(o);
    for (const auto& c : o.children_) walk(*c);
  };
  for (const auto& r : roots_) walk(*r);
}

void Engine::detach(SceneObject& object) {
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it != list.end()) {
    // The list may hold the last owning pointer, so the graveyard takes a copy before the erase.
    graveyard_.push_back(*it);  // keep it alive until the end of the frame
    list.erase(it);
  }
  setAttached(object, false);
}

void Engine::reparented(SceneObject& object) {
  // Looks in the list of the parent the object still points to, so it has to run before parent_
  // changes. Nothing goes to the graveyard here: the caller has to hold a shared pointer to the
  // object across the call.
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it != list.end()) list.erase(it);
}

// ---------------------------------------------------------------- activation

void Engine::attachComponent(SceneObject& object, std::shared_ptr<Component> component) {
  Component& c = *component;
  c.object_ = &object;
  // A type that is already set is kept; otherwise the registry is asked for the class. It may
  // still be null, and such a component gets no messages.
  if (!c.type_) c.type_ = registry_.find(typeid(c));
  object.components_.push_back(std::move(component));
  // An object still being built (not yet in the scene) is told when it is adopted.
  if (object.removed_ || !object.attached_ || !object.activeInHierarchy()) return;
  if (!c.created_) {
    // Set before the hook, so that a nested activation from inside created() does not deliver it
    // twice.
    c.created_ = true;
    guard(c, "created", [&] { c.created(); });
  }
  // Everything is tested again, because created() may have disabled or removed the component or
  // deactivated its object. The liveEnabled_ flag pairs the hooks: enabled() is due only while it
  // is false, disabled() only while it is true.
  if (c.enabled_ && !c.removed_ && !c.liveEnabled_ && object.activeInHierarchy()) {
    c.liveEnabled_ = true;
    guard(c, "enabled", [&] { c.enabled(); });
  }
}

void Engine::refreshActivation(SceneObject& object) {
  if (!object.attached_ || object.removed_) return;
  deliverActivation(object, object.activeInHierarchy());
}

void Engine::deliverActivation(SceneObject& object, bool active) {
  if (object.removed_) return;
  // Copies: hooks may add components or children as they run.
  auto comps = object.components_;
  for (const auto& cp : comps) {
    Component& c = *cp;
    if (c.removed_) continue;
    // A hook may deactivate the object halfway through an activation. That change delivers its own
    // disabled() calls, so the remaining components are left alone here instead of being enabled
    // in an inactive object.
    if (active && object.activeInHierarchy()) {
      if (!c.created_) {
        c.created_ = true;
        guard(c, "created", [&] { c.created(); });
      }
      if (c.enabled_ && !c.liveEnabled_ && !c.removed_ && object.activeInHierarchy()) {
        c.liveEnabled_ = true;
        guard(c, "enabled", [&] { c.enabled(); });
      }
    } else if (!active) {
      // Deactivation ends the sequences even of a disabled component, and does so before
      // disabled() runs.
      sequences_.stopAll(c);
      if (c.liveEnabled_) {
        c.liveEnabled_ = false;
        guard(c, "disabled", [&] { c.disabled(); });
      }
    }
  }
  // A child that a hook has moved to another parent is passed over, since its activity no longer
  // depends on this object.
  auto children = object.children_;
  for (const auto& child : children)
    if (child->parent_ == &object) deliverActivation(*child, active && child->active_);
}

void Engine::componentEnabledChanged(Component& c) {
  SceneObject& o = *c.object_;
  // A component not yet created gets no hook: the flag is read when its object first becomes
  // active. Disabling a component leaves its sequences running; only deactivation and removal stop
  // them.
  if (o.removed_ || c.removed_ || !c.created_) return;
  if (c.enabled_ && !c.liveEnabled_ && o.activeInHierarchy()) {
    c.liveEnabled_ = true;
    guard(c, "enabled", [&] { c.enabled(); });
  } else if (!c.enabled_ && c.liveEnabled_) {
    c.liveEnabled_ = false;
    guard(c, "disabled", [&] { c.disabled(); });
  }
}

// ---------------------------------------------------------------- removal

void Engine::destroy(SceneObject& object, float delaySeconds) {
  if (object.removed_) return;
  if (delaySeconds > 0) {
    // Waits in game time and through a weak pointer, so an object removed earlier by other means
    // just drops out.
    delayedRemovals_.push_back({object.weak_from_this(), clock_.time + delaySeconds});
    return;
  }
  object.removalPending_ = true;
  pendingRemovals_.push_back(object.weak_from_this());
}

void Engine::destroyNow(SceneObject& object) { removeNow(object); }

void Engine::destroy(Component& component) {
  if (component.removed_) return;
  // Asking twice for the same component does no harm, as removeComponentNow() returns once it is
  // removed.
  pendingComponentRemovals_.push_back(component.weak_from_this());
}

void Engine::markRemoved(SceneObject& object) {
  // The whole subtree is marked before the first hook runs, so lookups made by those hooks find no
  // part of it, and a nested removal of a child returns at once.
  object.removed_ = true;
  for (const auto& c : object.children_) markRemoved(*c);
}

void Engine::removeNow(SceneObject& object) {
  if (object.removed_) return;
  markRemoved(object);
  // Tell the subtree: disabled, then destroyed, children after their parent.
  std::function<void(SceneObject&)> tell = [&](SceneObject& o) {
    // A copy, since the hooks may change the object's component list.
    auto comps = o.components_;
    for (const auto& cp : comps) {
      Component& c = *cp;
      sequences_.stopAll(c);
      if (c.liveEnabled_) {
        c.liveEnabled_ = false;
        guard(c, "disabled", [&] { c.disabled(); });
      }
      // A component whose object was never active has had no created() and so gets no destroyed()
      // either. The removed flag is set only after the hook.
      if (c.created_ && !c.removed_) guard(c, "destroyed", [&] { c.destroyed(); });
      c.removed_ = true;
      for (auto& s : systems_) s.system->componentRemoved(c);
    }
    for (auto& s : systems_) s.system->objectRemoved(o);
    auto children = o.children_;
    for (const auto& child : children) tell(*child);
  };
  tell(object);
  // Detached last, so that the hooks can still reach the object's parent and siblings through the
  // tree.
  detach(object);
}

void Engine::removeComponentNow(Component& c) {
  if (c.removed_) return;
  sequences_.stopAll(c);
  if (c.liveEnabled_) {
    c.liveEnabled_ = false;
    guard(c, "disabled", [&] { c.disabled(); });
  }
  if (c.created_) guard(c, "destroyed", [&] { c.destroyed(); });
  c.removed_ = true;
  for (auto& s : systems_) s.system->componentRemoved(c);
  auto& list = c.object_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    // Kept until the end of the frame like removed objects, so that pointers to it stay valid
    // until the frame is over.
    componentGraveyard_.push_back(*it);
    list.erase(it);
  }
}

// ---------------------------------------------------------------- messages

bool Engine::sendMessage(SceneObject& target, std::string_view operation, std::optional<int> argument) {
  bool received = false;
  bool missingNumber = false;
  // By index, without a copy: components leave the list only at the end of the
  // frame, and one added by a receiver does not get this message.
  const std::size_t count = target.components_.size();
  for (std::size_t i = 0; i < count && i < target.components_.size(); ++i) {
    // Holds the component through the call, even if the receiver adds others and the list
    // reallocates. Whether it is enabled is not tested, so disabled components receive messages
    // too.
    std::shared_ptr<Component> keep = target.components_[i];
    Component& c = *keep;
    if (c.removed_ || !c.type_) continue;
    const OperationInfo* op = c.type_->operation(operation);
    if (!op) continue;
    // Set before the number is checked, so a receiver that lacks its number is reported for that
    // alone and not also as missing.
    received = true;
    if (op->takesInteger && !argument) {
      missingNumber = true;
      continue;
    }
    // An operation that takes a number gets here only with one present, so the 0 never stands in
    // for a forgotten number.
    guard(c, operation, [&] { op->call(c, argument.value_or(0)); });
  }
  if (missingNumber)
    log_.error("message '" + std::string(operation) + "' to '" + target.path() + "' needs a number and carried none");
  if (!received) log_.error("message '" + std::string(operation) + "' to '" + target.path() + "' has no receiver");
  return received;
}

// ---------------------------------------------------------------- scenes

std::string Engine::sceneName() const {
  if (buildList_.contains(sceneIndex_)) return buildList_.scenes[sceneIndex_].name;
  return looseSceneName_;
}

void Engine::loadScene(int index) {
  if (!buildList_.contains(index)) {
    log_.error("no scene at build index " + std::to_string(index) + "; the current scene stays");
    return;
  }
  // Only notes the wish; the load happens in endOfFrame(). Of several calls in one frame, the last
  // valid one wins.
  pendingLoad_ = PendingLoad{index};
}

void Engine::loadScene(std::string_view name) {
  auto index = buildList_.indexOf(name);
  if (!index) {
    log_.error("no scene named '" + std::string(name) + "' in the build list; the current scene stays");
    return;
  }
  pendingLoad_ = PendingLoad{*index};
}

bool Engine::loadSceneNow(int index) { return !loadOrExplain(index); }

// Returns the reason for a failure and nothing on success, which is why loadSceneNow() negates it.
std::optional<std::string> Engine::loadOrExplain(int index) {
  if (!buildList_.contains(index)) {
    std::string why = "no scene at build index " + std::to_string(index) + "; the current scene stays";
    log_.error(why);
    return why;
  }
  const std::string& file = buildList_.scenes[index].file;
  auto text = readAsset(file);
  if (!text) {
    std::string why = "scene file '" + file + "' cannot be read; the current scene stays";
    log_.error(why);
    return why;
  }
  return loadTextOrExplain(*text, file, index);
}

std::optional<Engine::RefusedScene> Engine::takeRefusedScene() {
  auto refused = std::move(refusedScene_);
  // Moving from an optional leaves it engaged, so it is reset by hand; otherwise the same refusal
  // would be handed out again.
  refusedScene_.reset();
  return refused;
}

bool Engine::loadSceneText(const std::string& text, const std::string& fileName, int index) {
  return !loadTextOrExplain(text, fileName, index);
}

std::optional<std::string> Engine::loadTextOrExplain(const std::string& text, const std::string& fileName, int index) {
  // The new scene is built completely before the old one is touched, so a LoadError leaves the
  // running scene as it was.
  SceneLoader loader(*this);
  std::vector<std::shared_ptr<SceneObject>> built;
  try {
    built = loader.loadScene(text, fileName);
  } catch (const LoadError& e) {
    std::string why = std::string(e.what()) + "; the scene is refused";
    log_.error(why);
    return why;
  }
  // A negative index marks a scene from outside the build list, and sceneName() then answers with
  // the file name.
  looseSceneName_ = index < 0 ? fileName : std::string();
  replaceScene(std::move(built), index);
  return std::nullopt;
}

bool Engine::replaceScene(std::vector<std::shared_ptr<SceneObject>> newRoots, int index) {
  if (sceneChangeHook_) sceneChangeHook_();
  // A copy, because removeNow() takes each root out of roots_ during the loop. Only a root's own
  // survive_ flag is read: one set on a child does not save it from its root's removal.
  auto old = roots_;
  for (const auto& r : old)
    if (!r->survive_) removeNow(*r);
  sceneIndex_ = index;
  // The new scene's own objects come first in hierarchy order, survivors after.
  roots_.insert(roots_.begin(), newRoots.begin(), newRoots.end());
  // Attaching and activating are separate passes, so that a created() hook in the first new root
  // can already find objects in the last one by name or tag.
  for (auto& r : newRoots) {
    r->parent_ = nullptr;
    setAttached(*r, true);
  }
  for (auto& r : newRoots) refreshActivation(*r);
  ++scenesLoaded_;
  for (auto& s : systems_) s.system->sceneLoaded(*this);
  return true;
}

SceneObject& Engine::instantiate(const Template& source, SceneObject* parent) {
  if (!source) throw LookupError("a template that is not set");
  SceneLoader loader(*this);
  auto root = loader.buildTemplate(source);
  // Until here the tree is outside the scene and has had no hooks. If it ends up active in the
  // scene, created() and enabled() have run by the time the caller gets it.
  adopt(root, parent);
  return *root;
}

SceneObject& Engine::instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent) {
  if (!source) throw LookupError("a template that is not set");
  SceneLoader loader(*this);
  auto root = loader.buildTemplate(source);
  place(root, position, rotation, parent);
  return *root;
}

void Engine::place(const std::shared_ptr<SceneObject>& root, Vec3 position, Quat rotation, SceneObject* parent) {
  // Placed before it joins the scene, so its hooks see the final transform.
  root->parent_ = parent;
  root->setPosition(position);
  root->setRotation(rotation);
  // The parent link was there only for the two setters; adopt() makes the real one, together with
  // the list entry, the indexing and the hooks.
  root->parent_ = nullptr;
  adopt(root, parent);
}

}  // namespace platform
