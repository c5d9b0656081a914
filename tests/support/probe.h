/*
 * Gives engine tests a component that journals the hooks and operations it receives, another that
 * carries many kinds of scene field, and an engine that runs on files held in memory. A test can
 * fill the file map, load a scene from text, play frames, then check the journal, the fields or
 * the last logged error. The game's constructor registers both components, so scenes can name them
 * from the first load.
 */
#pragma once
// Small components and helpers the engine tests share.

#include <map>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/register_platform.h"
#include "support/memory_assets.h"

namespace testing_support {

using namespace platform;

// Writes each hook it receives to a shared journal as "name:hook".
class Probe : public Component {
 public:
  Probe() = default;
  Probe(std::string label_, std::vector<std::string>* journal_) : label(std::move(label_)), journal(journal_) {}
  std::string label = "probe";
  // Not owned: it must outlive the probe, since the destroyed hook writes to it too. While it is
  // null, notes are dropped. It is not among the registered fields, so a test sets it from code.
  std::vector<std::string>* journal = nullptr;
  int number = 0;

  void note(const std::string& what) {
    if (journal) journal->push_back(label + ":" + what);
  }
  void created() override { note("created"); }
  void enabled() override { note("enabled"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void disabled() override { note("disabled"); }
  void destroyed() override { note("destroyed"); }

  void Ping() { note("Ping"); }
  void Take(int n) {
    number = n;
    note("Take(" + std::to_string(n) + ")");
  }
};

// A component with one field of each kind a scene file can set.
enum class Mood { Calm, Happy, Wild };
// The argument only selects this overload; its value is not read. The numbers follow the order of
// the enumerators, so a change to Mood must be repeated here.
inline const EnumNames& enumNames(Mood) {
  static const EnumNames names{{"Calm", 0}, {"Happy", 1}, {"Wild", 2}};
  return names;
}

struct Key {
  float time = 0;
  Vec3 value;
  static void describe(RecordFields<Key>& f) { f.field("time", &Key::time).field("value", &Key::value); }
};

class Everything : public Component {
 public:
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string text;
  Vec2 size;
  Vec3 offset;
  Color tint;
  Mood mood = Mood::Calm;
  std::vector<int> numbers;
  std::vector<ObjectRef> targets;
  ObjectRef target;
  ComponentRef<Probe> probe;
  Template spawn;
  std::vector<Key> keys;
};

inline void registerTestComponents(ComponentRegistry& r) {
  r.add<Probe>("Probe")
      .field("label", &Probe::label)
      .field("number", &Probe::number)
      .operation("Ping", &Probe::Ping)
      .operation("Take", &Probe::Take);
  r.add<Everything>("Everything")
      .field("count", &Everything::count)
      .field("speed", &Everything::speed)
      .field("flag", &Everything::flag)
      .field("text", &Everything::text)
      .field("size", &Everything::size)
      .field("offset", &Everything::offset)
      .field("tint", &Everything::tint)
      .field("mood", &Everything::mood)
      .field("numbers", &Everything::numbers)
      .field("targets", &Everything::targets)
      .field("target", &Everything::target)
      .field("probe", &Everything::probe)
      .field("spawn", &Everything::spawn)
      .field("keys", &Everything::keys);
}

// A whole engine (every system and engine component) whose assets are
// files held in memory.
struct TestGame {
  // Declared before the engine, whose asset readers hold a reference to this map: it must be built
  // first and destroyed last. Files added after construction are still found.
  AssetFiles files;
  Engine engine;

  TestGame() : engine(memoryAssets(files)) {
    registerPlatformComponents(engine.registry());
    installPlatformSystems(engine);
    registerTestComponents(engine.registry());
  }
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
  bool load(const std::string& sceneJson) { return engine.loadSceneText(sceneJson, "test.json"); }
  // Searches back from the end of the log, so of several errors the last one is returned; empty
  // when there is none.
  std::string lastError() const {
    for (auto it = engine.log().lines().rbegin(); it != engine.log().lines().rend(); ++it)
      if (it->level == LogLevel::Error) return it->text;
    return {};
  }
};

}  // namespace testing_support
