/*
 * Switches on, at start, the decorations that the party record names. Nothing is ever switched off
 * here, so show relies on everything being off beforehand.
 */
#include "stages/gift/party_room.h"

#include <string_view>

#include "platform/engine.h"
#include "platform/sprites/sprite_renderer.h"
#include "shell/party_record.h"
#include "stages/kit/list_at.h"

using namespace platform;

namespace {

// Balloon 1 is element 0, hence n - 1; a number listed twice does no harm.
void hangAll(const std::vector<int>& hung, const std::vector<ObjectRef>& row, std::string_view name) {
  for (int n : hung) kit::at(row, n - 1, name)->getComponent<SpriteRenderer>().setEnabled(true);
}

void showChosen(const ObjectRef& on, const std::vector<SpriteRef>& pictures, int chosen, std::string_view name) {
  // Zero means nothing was chosen, and must return before the lookup, which would accept it and
  // show the spare element 0.
  if (chosen == 0) return;
  auto& picture = on->getComponent<SpriteRenderer>();
  picture.sprite = kit::at(pictures, chosen, name);
  picture.setEnabled(true);
}

}  // namespace

void PartyRoom::start() { show(party::PartyRecord::current().room); }

void PartyRoom::show(const party::Room& room) {
  hangAll(room.balloons, balloons, "balloons");
  hangAll(room.hearts, hearts, "hearts");
  showChosen(banner, banners, room.banner, "banners");
  showChosen(text, texts, room.text, "texts");
}
