#pragma once
// The engine: the current scene's objects, the frame loop, time, timed
// sequences, delayed calls, named messages and scene loading.
//
// One frame, in this order:
//   1. input                      systems' beginFrame
//   2. pointer events to objects  systems' dispatchPointer
//   3. first-frame hooks          start() of components that have not started
//   4. every-frame hooks          update()
//   5. timed sequences            whose wait is over
//   6. delayed calls              that are due
//   7. tweens and animation       systems' advance
//   8. physics steps              systems' fixedStep, once per 0.02 s of game time
//   9. end of frame               removals, then a requested scene load
//  10. render                     by the front end, after frame() returns

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/build_list.h"
#include "platform/clock.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/sequence_runner.h"
#include "platform/settings_store.h"
#include "platform/template.h"

namespace platform {

class Engine;

// A part of the engine that takes its turn in the frame (input, pointer
// events, tweens, physics...). Systems are added by the front end or a test.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void beginFrame(Engine&) {}
  virtual void dispatchPointer(Engine&) {}
  virtual void advance(Engine&) {}
  virtual void fixedStep(Engine&) {}
  virtual void objectRemoved(SceneObject&) {}
  virtual void componentRemoved(Component&) {}
  virtual void sceneLoaded(Engine&) {}
  // The transform of a watched object changed (see SceneObject).
  virtual void objectMoved(SceneObject&) {}
};

struct EngineConfig {
  // Reads an asset file (a path below the asset root) into memory; nullopt when missing.
  std::function<std::optional<std::string>(const std::string&)> readAsset;
  std::uint32_t seed = 1;
  // Every asset file below a folder of the asset root ("art", "sounds"), as
  // paths from the root, sorted; empty when the folder is missing.
  std::function<std::vector<std::string>(const std::string&)> listAssets;
  // The size in bytes of an asset file, known without reading it, so that
  // an absurdly big one is refused unread; nullopt when not known.
  std::function<std::optional<std::uintmax_t>(const std::string&)> assetSize;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this run, for the game's stateless helpers.
  static Engine& current();
  static bool hasCurrent();

  Log& log() { return log_; }
  const Log& log() const { return log_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Random& random() { return random_; }
  ComponentRegistry& registry() { return registry_; }
  const ComponentRegistry& registry() const { return registry_; }
  SettingsStore& settings() { return *settings_; }
  void setSettings(std::unique_ptr<SettingsStore> store) { settings_ = std::move(store); }
  std::optional<std::string> readAsset(const std::string& path) const;
  std::vector<std::string> listAssets(const std::string& folder) const;
  std::optional<std::uintmax_t> assetSize(const std::string& path) const;

  // Quitting: the front end ends the run after the current frame.
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Systems.
  template <class T, class... Args>
  T& addSystem(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back({typeid(T), std::move(s)});
    return ref;
  }
  template <class T>
  T* system() const {
    for (const auto& s : systems_)
      if (s.type == typeid(T)) return static_cast<T*>(s.system.get());
    return nullptr;
  }

  // The frame.
  void frame(double realDeltaSeconds);

  // Objects.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }
  // First active object with this name, in hierarchy order. Objects are
  // listed by name and by tag as they join the scene, so a lookup does not
  // walk it (the drags look names up every frame).
  SceneObject* find(std::string_view name) const;
  SceneObject& require(std::string_view name) const;  // throws LookupError
  // An object by its path from the roots ("Canvas/Panel/Button"), active or not.
  SceneObject* findPath(std::string_view path) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  // Every object, inactive ones included, in hierarchy order.
  void forEachObject(const std::function<void(SceneObject&)>& visit) const;
  // First component of this class on an active object.
  template <class T>
  T* findComponent() const {
    T* found = nullptr;
    visitActive([&](SceneObject& o) {
      if (!found) found = o.findComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  T& requireComponent() const {
    if (T* t = findComponent<T>()) return *t;
    throw LookupError("no active object carries a " + registry_.nameOf(typeid(T)));
  }
  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    visitActive([&](SceneObject& o) {
      for (T* t : o.componentsOf<T>()) out.push_back(t);
      return true;
    });
    return out;
  }

  // Copies a template in full at a position and rotation (world values).
  SceneObject& instantiate(const Template& source, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  SceneObject& instantiate(const Template& source, SceneObject* parent = nullptr);
  // Copies a live object with everything it carries: its tag, active flags
  // and local transform, its children, and its components with the values of
  // every registered field. References into the copied subtree point at the
  // copies; references outside it stay. The copy gets the source's name, is
  // placed at a position and rotation (world values) and belongs to the
  // current scene (it does not inherit surviving scene loads). Throws
  // LookupError for a removed source or an unregistered component.
  SceneObject& instantiate(const SceneObject& source, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

  // Removal: at the end of this frame, after a delay, or now (the object is
  // detached and told at once; it is freed at the end of the frame).
  void destroy(SceneObject& object, float delaySeconds = 0);
  void destroyNow(SceneObject& object);
  void destroy(Component& component);

  // Named messages: every component of the object with an operation of that
  // name receives it. False, with an error line, when nothing received it.
  bool sendMessage(SceneObject& target, std::string_view operation, std::optional<int> argument = std::nullopt);

  // Scenes. A load is carried out at the end of the current frame; an index or
  // name outside the build list is an error line and the current scene stays;
  // a file that cannot be read or is refused is an error line too, and is
  // kept for the front end (takeRefusedScene) until it decides what comes next.
  void setBuildList(BuildList list) { buildList_ = std::move(list); }
  const BuildList& buildList() const { return buildList_; }
  void loadScene(int index);
  void loadScene(std::string_view name);
  // Loads at once; false (with the reason in the log) when refused.
  bool loadSceneNow(int index);
  // Replaces the scene with one given as JSON text (tests and tools).
  bool loadSceneText(const std::string& text, const std::string& fileName, int index = -1);
  int sceneIndex() const { return sceneIndex_; }
  std::string sceneName() const;
  bool sceneLoadPending() const { return pendingLoad_.has_value(); }
  // A load the game asked for (loadScene) that was refused at the end of a
  // frame: the front end decides what the child sees next. Taking it clears it.
  struct RefusedScene {
    int index = -1;
    std::string file;    // the scene file of that index
    std::string reason;  // the error line that was written
  };
  std::optional<RefusedScene> takeRefusedScene();
  // How many scenes have been loaded in this run (a reload counts too).
  long long scenesLoaded() const { return scenesLoaded_; }
  // Called when a new scene is built, just before it replaces the old one
  // (the window keeps the old scene's last picture then); one hook at a time.
  void setSceneChangeHook(std::function<void()> hook) { sceneChangeHook_ = std::move(hook); }

  // Sequences and delayed calls (components reach these through their own functions).
  SequenceRunner& sequences() { return sequences_; }
  void invoke(Component& component, std::string_view operation, float delaySeconds);
  void cancelInvokes(const Component& component);

  // Runs game code, turning a failure into one error line.
  template <class F>
  void guard(const Component& c, std::string_view what, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      log_.error(describe(c, what) + ": " + e.what());
    }
  }
  static std::string describe(const Component& c, std::string_view what);

  // Called by SceneObject and Component.
  void attachComponent(SceneObject& object, std::shared_ptr<Component> component);
  void refreshActivation(SceneObject& object);
  void componentEnabledChanged(Component& c);
  void reparented(SceneObject& object);
  // Whether a comes before b in hierarchy order (a pre-order walk from the roots).
  bool precedes(const SceneObject& a, const SceneObject& b) const;
  // Called by SceneObject around a change of name or tag.
  void index(SceneObject& object);
  void unindex(SceneObject& object);
  void objectMoved(SceneObject& object) {
    for (auto& s : systems_) s.system->objectMoved(object);
  }

  // A hook for the front end and tests: visits active objects; return false to stop.
  void visitActive(const std::function<bool(SceneObject&)>& visit) const;

 private:
  struct SystemEntry {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
  };
  struct DelayedCall {
    std::weak_ptr<Component> target;
    std::string operation;
    double due;
  };
  struct DelayedRemoval {
    std::weak_ptr<SceneObject> target;
    double due;
  };
  struct PendingLoad {
    int index;
  };
  // The objects that are part of the scene, by name and by tag.
  using ObjectLists = std::map<std::string, std::vector<SceneObject*>, std::less<>>;
  SceneObject* firstActive(const ObjectLists& lists, std::string_view key, bool byTag) const;

  void runStartAndUpdate();
  void runDelayedCalls();
  void endOfFrame();
  // Loads at once; the reason, already written as an error line, when refused.
  std::optional<std::string> loadOrExplain(int index);
  std::optional<std::string> loadTextOrExplain(const std::string& text, const std::string& fileName, int index);
  void removeNow(SceneObject& object);
  void markRemoved(SceneObject& object);
  void removeComponentNow(Component& c);
  void deliverActivation(SceneObject& object, bool active);
  void adopt(const std::shared_ptr<SceneObject>& object, SceneObject* parent);
  bool replaceScene(std::vector<std::shared_ptr<SceneObject>> newRoots, int index);
  void detach(SceneObject& object);
  void setAttached(SceneObject& object, bool attached);
  void collectLive(SceneObject& object);
  void place(const std::shared_ptr<SceneObject>& root, Vec3 position, Quat rotation, SceneObject* parent);
  std::shared_ptr<SceneObject> copyTree(const SceneObject& source, SceneObject* parent, CopyMap& copies,
                                        std::vector<std::pair<const Component*, Component*>>& components);

  friend class SceneLoader;
  friend class SceneObject;

  Log log_;
  Clock clock_;
  Random random_;
  ComponentRegistry registry_;
  std::unique_ptr<SettingsStore> settings_;
  EngineConfig config_;
  BuildList buildList_;
  SequenceRunner sequences_;
  std::vector<SystemEntry> systems_;

  std::vector<std::shared_ptr<SceneObject>> roots_;
  ObjectLists byName_, byTag_;
  std::vector<std::shared_ptr<SceneObject>> graveyard_;  // freed at the end of the frame
  std::vector<std::shared_ptr<Component>> componentGraveyard_;
  std::vector<std::weak_ptr<SceneObject>> pendingRemovals_;
  std::vector<std::weak_ptr<Component>> pendingComponentRemovals_;
  std::vector<DelayedRemoval> delayedRemovals_;
  std::vector<DelayedCall> delayedCalls_;
  std::vector<Component*> frameList_;
  std::optional<PendingLoad> pendingLoad_;
  std::optional<RefusedScene> refusedScene_;
  int sceneIndex_ = -1;
  long long scenesLoaded_ = 0;
  std::function<void()> sceneChangeHook_;
  bool quitRequested_ = false;
  std::string looseSceneName_;
  Engine* previousCurrent_ = nullptr;
};

}  // namespace platform
