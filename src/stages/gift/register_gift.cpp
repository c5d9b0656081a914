#include "stages/gift/register_gift.h"

#include <cstdint>

#include "platform/registry.h"
#include "stages/gift/gift_drag.h"
#include "stages/gift/gift_scene.h"

void registerGiftComponents(platform::ComponentRegistry& r) {
  r.add<GiftScene>("GiftScene")
      .field<std::int32_t>("A", &GiftScene::A)  // the present role reads it through the base
      .field("wobbleDegrees", &GiftScene::wobbleDegrees)
      .field("giftRise", &GiftScene::giftRise)
      .field("giftOrder", &GiftScene::giftOrder)
      .field("cheering", &GiftScene::cheering)
      .field("cheerPicture", &GiftScene::cheerPicture)
      .field("confetti", &GiftScene::confetti)
      .operation("BtnPress", &GiftScene::BtnPress)
      .operation("DoneJump", &GiftScene::DoneJump)
      .operation("a", &GiftScene::a)
      .operation("Done1", &GiftScene::Done1)
      .operation("next", &GiftScene::next)
      .operation("R", &GiftScene::R)
      .operation("Rateus", &GiftScene::Rateus);
  gift::addDragRoles(r);
}
