// The home menu locks a button by every part of it that takes presses.

#include <gtest/gtest.h>

#include "input/button/pivra_button.h"
#include "platform/physics/collider.h"
#include "platform/sprites/ui.h"
#include "shell/main_menu_button.h"
#include "support/game_fixture.h"

using namespace platform;

namespace {

TEST(MenuButtonLock, SwitchesAllFourPartsOffAndOnAgain) {
  testing_support::GameFixture g;
  ASSERT_TRUE(g.load(R"({"objects": [{"name": "Button", "components": [{"type": "BoxCollider2D"},
    {"type": "UIButton"}, {"type": "BoxCollider"}, {"type": "PivraButton"}]}]})"))
      << g.lastError();
  SceneObject& b = g.engine.require("Button");
  // Reads the four parts anew at each call, so the same lambda serves before and after a change.
  // The scene above has to contain every component it asks for.
  auto parts = [&b] {
    return std::vector<bool>{b.getComponent<BoxCollider2D>().isEnabled(), b.getComponent<UIButton>().isEnabled(),
                             b.getComponent<BoxCollider>().isEnabled(), b.getComponent<PivraButton>().isEnabled()};
  };
  setButtonPartsEnabled(b, false);
  // Comparing the whole vector makes one part left on enough to fail.
  EXPECT_EQ(parts(), std::vector<bool>(4, false));
  // Undoes the lock, so a lock that could not be lifted would fail.
  setButtonPartsEnabled(b, true);
  EXPECT_EQ(parts(), std::vector<bool>(4, true));
}

}  // namespace
