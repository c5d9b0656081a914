// Checks over every shipped scene, driven by the registry, so that each new
// stage is covered the moment its scene ships: every button's messages reach
// an operation of the right shape, and every component's fields read back
// what they write.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "input/button/pivra_button.h"
#include "platform/registry.h"
#include "platform/template.h"
#include "support/shipped_game.h"

using namespace platform;
using testing_support::ShippedGame;

namespace {

// The operations named `name` on the target's components: how many, and how
// many of them take a number.
struct Receivers {
  int count = 0;
  int withNumber = 0;
};
Receivers receiversOf(const SceneObject& target, const std::string& name) {
  Receivers r;
  for (const auto& c : target.components()) {
    const OperationInfo* op = c->type() ? c->type()->operation(name) : nullptr;
    if (!op) continue;
    ++r.count;
    r.withNumber += op->takesInteger;
  }
  return r;
}

TEST(ShippedContract, EveryButtonsMessagesReachAnOperationOfTheRightShape) {
  ShippedGame s;
  int buttons = 0;
  for (int i = 0; i < s.engine.buildList().size(); ++i) {
    ASSERT_TRUE(s.engine.loadSceneNow(i));
    s.engine.forEachObject([&](SceneObject& o) {
      for (PivraButton* b : o.componentsOf<PivraButton>()) {
        ++buttons;
        const std::string where = s.engine.buildList().scenes[i].file + ": " + o.path();
        SceneObject* target = b->targetObject.get();
        if (!b->ActionDown.empty() || !b->ActionUp.empty()) {
          ASSERT_NE(target, nullptr) << where;
        }
        if (!b->ActionDown.empty()) {
          Receivers r = receiversOf(*target, b->ActionDown);
          EXPECT_GT(r.count, 0) << where << " sends " << b->ActionDown;
          EXPECT_EQ(r.withNumber, 0) << where << ": " << b->ActionDown << " is sent with no number";
        }
        if (!b->ActionUp.empty()) {
          Receivers r = receiversOf(*target, b->ActionUp);
          // Exactly one: two controllers answering "next" would load two scenes.
          EXPECT_EQ(r.count, 1) << where << " sends " << b->ActionUp;
          const bool numbered = b->itemNumber != 0;
          EXPECT_EQ(r.withNumber, numbered ? r.count : 0)
              << where << ": " << b->ActionUp << (numbered ? " is sent with " : " is sent without ") << "a number";
        }
      }
    });
  }
  EXPECT_GT(buttons, 10);
}

// A quick tap on any button of the game shows: a darker picture from the
// frame of the press, and its message follows soon. The shell's own buttons
// (the home menu, its dialogs, the pause menus, the gate) also grow big and
// long enough to see; a stage may grow a large thing less.
TEST(ShippedContract, EveryButtonShowsItsPress) {
  ShippedGame s;
  int buttons = 0, shells = 0;
  for (int i = 0; i < s.engine.buildList().size(); ++i) {
    ASSERT_TRUE(s.engine.loadSceneNow(i));
    s.engine.forEachObject([&](SceneObject& o) {
      for (PivraButton* b : o.componentsOf<PivraButton>()) {
        ++buttons;
        const std::string where = s.engine.buildList().scenes[i].file + ": " + o.path();
        const Color tint = b->pressedColor;
        EXPECT_LT(tint.r + tint.g + tint.b, 2.8f) << where << ": no darker picture while pressed";
        EXPECT_EQ(tint.a, 1.0f) << where;
        EXPECT_LE(b->scaleTime, 0.1f) << where << ": the message waits for the grow";
        EXPECT_GE(b->pressedWaitTime, 0.25f) << where;
        const std::string path = o.path();
        const bool shell = i <= 1 || path.rfind("Pause ", 0) == 0 || path.rfind("Grown-up Gate", 0) == 0;
        if (!shell) continue;
        ++shells;
        EXPECT_GE(b->targetScale, 1.15f) << where;
        EXPECT_GE(b->scaleTime, 0.06f) << where;
      }
    });
  }
  EXPECT_GT(buttons, 10);
  EXPECT_GT(shells, 10);
}

// Reads written values back into a fresh component of the same class.
class ReadBack : public LoadContext {
 public:
  ReadBack(Engine& engine, std::shared_ptr<TemplateLibrary> templates)
      : engine_(engine), templates_(std::move(templates)) {}
  Engine& engine() override { return engine_; }
  std::string where() const override { return "read back"; }
  void defer(PendingReference ref) override { pending_.push_back(std::move(ref)); }
  std::shared_ptr<const TemplateLibrary> templates() override { return templates_; }
  void bindAll() {
    for (auto& ref : pending_) EXPECT_TRUE(ref.bind(engine_.findPath(ref.path))) << ref.path;
    pending_.clear();
  }

 private:
  Engine& engine_;
  std::shared_ptr<TemplateLibrary> templates_;
  std::vector<PendingReference> pending_;
};

// Every template name of a scene file and the files it includes.
void collectTemplates(const Engine& engine, const std::string& file, TemplateLibrary& out) {
  const Json doc = Json::parse(*engine.readAsset(file));
  if (doc.contains("templates"))
    for (const Json& t : doc["templates"]) out.sources[t["name"].get<std::string>()] = t;
  if (doc.contains("include"))
    for (const Json& inc : doc["include"]) collectTemplates(engine, inc.get<std::string>(), out);
}

TEST(ShippedContract, EveryFieldReadsBackWhatItWrites) {
  ShippedGame s;
  std::set<std::string> types;
  for (int i = 0; i < s.engine.buildList().size(); ++i) {
    const std::string file = s.engine.buildList().scenes[i].file;
    ASSERT_TRUE(s.engine.loadSceneNow(i));
    auto templates = std::make_shared<TemplateLibrary>();
    collectTemplates(s.engine, file, *templates);
    s.engine.forEachObject([&](SceneObject& o) {
      for (const auto& c : o.components()) {
        const ComponentType* type = c->type();
        if (!type) continue;
        types.insert(type->name);
        std::shared_ptr<Component> copy = type->create();
        ReadBack ctx(s.engine, templates);
        for (const FieldInfo& f : type->fields) {
          const Json written = f.write(*c);
          try {
            f.read(*copy, written, ctx);
          } catch (const std::exception& e) {
            ADD_FAILURE() << file << ": " << o.path() << ": " << type->name << "." << f.name << ": " << e.what();
          }
        }
        ctx.bindAll();
        for (const FieldInfo& f : type->fields)
          EXPECT_EQ(f.write(*copy), f.write(*c)) << file << ": " << o.path() << ": " << type->name << "." << f.name;
      }
    });
  }
  EXPECT_GT(types.size(), 10u);
}

}  // namespace
