/*
 * Shows one panel of dress-up items at a time: an icon's press gives its feedback and switches the
 * panels, and "Next" loads the following scene.
 */
#include "stages/dressup/dressing_script.h"

#include <array>

#include "feedback/zentiko.h"
#include "platform/engine.h"
#include "stages/dressup/dressup_names.h"
#include "stages/kit/list_at.h"
#include "stages/kit/stage_kit.h"

using zentiko_namespace::zentiko;

namespace {
namespace names = dressup::names;
const std::array<const char*, 3> kIcons = {names::kGlassesIcon, names::kBowsIcon, names::kCapsIcon};
}  // namespace

void DressingScript::Btn(int select) {
  zentiko::click();
  if (select < 1 || select > 3) return;
  zentiko::hit(kIcons[static_cast<std::size_t>(select - 1)]);
  // Buttons count from 1 and the list from 0: select 2 opens Panelsss[1] and closes 0 and 2.
  for (int panel = 0; panel < 3; ++panel) kit::at(Panelsss, panel, "Panelsss")->setActive(panel == select - 1);
}

void DressingScript::next() { loadNextScene(engine()); }
