/*
 * Ties the gift stage's components to text names, along with the members and operations that can
 * be reached by those names. The strings stand apart from the C++ identifiers, so renaming a
 * member leaves its string as it was, and any data using the string must keep matching it.
 */
#include "stages/gift/register_gift.h"

#include <cstdint>

#include "platform/registry.h"
#include "stages/gift/gift_drag.h"
#include "stages/gift/gift_scene.h"
#include "stages/gift/party_cake.h"
#include "stages/gift/party_room.h"
#include "stages/gift/party_time.h"
#include "stages/gift/wrapped_box.h"

void registerGiftComponents(platform::ComponentRegistry& r) {
  // A is inherited, so its member pointer belongs to the base class; the value type is spelled out
  // here, unlike for the other fields.
  r.add<GiftScene>("GiftScene")
      .field<std::int32_t>("A", &GiftScene::A)  // the present role reads it through the base
      .field("wobbleDegrees", &GiftScene::wobbleDegrees)
      .field("giftRise", &GiftScene::giftRise)
      .field("giftOrder", &GiftScene::giftOrder)
      .field("confetti", &GiftScene::confetti)
      .operation("BtnPress", &GiftScene::BtnPress)
      .operation("DoneJump", &GiftScene::DoneJump)
      .operation("a", &GiftScene::a)
      .operation("Done1", &GiftScene::Done1)
      .operation("next", &GiftScene::next)
      .operation("R", &GiftScene::R)
      .operation("Rateus", &GiftScene::Rateus);
  r.add<WrappedBox>("WrappedBox").field("wrapping", &WrappedBox::wrapping).field("jiggle", &WrappedBox::jiggle);
  // The lists count differently: pipedLayers starts with cone 1 at element 0, while necklaces and
  // fruits are read by their own number.
  r.add<PartyCake>("PartyCake")
      .field("cream", &PartyCake::cream)
      .field("pipingSpots", &PartyCake::pipingSpots)
      .field("pipedLayers", &PartyCake::pipedLayers)
      .field("necklace", &PartyCake::necklace)
      .field("necklaces", &PartyCake::necklaces)
      .field("fruits", &PartyCake::fruits)
      .field("fruitOrder", &PartyCake::fruitOrder);
  r.add<PartyRoom>("PartyRoom")
      .field("balloons", &PartyRoom::balloons)
      .field("hearts", &PartyRoom::hearts)
      .field("banner", &PartyRoom::banner)
      .field("banners", &PartyRoom::banners)
      .field("text", &PartyRoom::text)
      .field("texts", &PartyRoom::texts);
  // presents and around are paired by position, so reordering one means reordering the other.
  r.add<PartyTime>("PartyTime")
      .field("cake", &PartyTime::cake)
      .field("cakeAt", &PartyTime::cakeAt)
      .field("presents", &PartyTime::presents)
      .field("around", &PartyTime::around)
      .field("presentScale", &PartyTime::presentScale)
      .field("flash", &PartyTime::flash);
  gift::addDragRoles(r);
}
