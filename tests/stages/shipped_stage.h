#pragma once
// A cake stage opened on the game as it ships, and the contract check that
// every toolkit button of a scene reaches an operation of its target.

#include <gtest/gtest.h>

#include <string>

#include "input/button/pivra_button.h"
#include "platform/media/audio_system.h"
#include "support/shipped_game.h"

namespace stage_test {

struct ShippedStage : testing_support::ShippedGame {
  int index = -1;

  explicit ShippedStage(const char* sceneName) {
    EXPECT_TRUE(start(sceneName)) << lastError();
    index = engine.sceneIndex();
  }
  platform::SceneObject& at(const char* name) { return engine.require(name); }
  // Times the clip of the object at this path has been started.
  std::size_t plays(const char* objectPath) {
    return platform::AudioSystem::of(engine).count(platform::AudioEventKind::Play, objectPath);
  }
};

// Every toolkit button reaches an operation of its target: its press and
// release messages name operations that the target's components have,
// taking a number exactly when the button sends one.
inline void expectButtonsReachTheirTargets(platform::Engine& engine) {
  engine.forEachObject([&](platform::SceneObject& o) {
    for (PivraButton* b : o.componentsOf<PivraButton>()) {
      SCOPED_TRACE(o.path());
      platform::SceneObject* target = b->targetObject.get();
      ASSERT_NE(target, nullptr);
      for (const std::string* message : {&b->ActionDown, &b->ActionUp}) {
        if (message->empty()) continue;
        bool reached = false;
        for (const auto& c : target->components())
          if (const platform::OperationInfo* op = c->type() ? c->type()->operation(*message) : nullptr)
            reached = reached || op->takesInteger == (b->itemNumber != 0);
        EXPECT_TRUE(reached) << *message << " on " << target->path();
      }
    }
  });
}

}  // namespace stage_test
