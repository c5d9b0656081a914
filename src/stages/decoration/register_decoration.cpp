/*
 * Makes the decoration stage known to the component registry: its controller with the lists, flags
 * and operations reached by name, the air pump with its settings, and then the stage's drag roles.
 * The strings are keys in their own right, so renaming a C++ member does not rename its entry.
 */
#include "stages/decoration/register_decoration.h"

#include <cstdint>

#include "platform/registry.h"
#include "stages/decoration/air_pump.h"
#include "stages/decoration/decoration_drag.h"
#include "stages/decoration/decoration_scene.h"

void registerDecorationComponents(platform::ComponentRegistry& r) {
  // Private working state such as onNozzle_ and blown_ is not registered. A and B are inherited,
  // so their member pointers have the base's type, and those two entries spell out the field type.
  r.add<DecorationScene>("DecorationScene")
      .field("BaloonssA", &DecorationScene::BaloonssA)
      .field("BaloonssB", &DecorationScene::BaloonssB)
      .field("Bannersssss", &DecorationScene::Bannersssss)
      .field("Textsssss", &DecorationScene::Textsssss)
      .field("Paneelsss", &DecorationScene::Paneelsss)
      .field<std::int32_t>("A", &DecorationScene::A)  // the balloon role reads them through the base
      .field<std::int32_t>("B", &DecorationScene::B)
      .field("AA", &DecorationScene::AA)
      .field("BB", &DecorationScene::BB)
      .field("CC", &DecorationScene::CC)
      .field("DD", &DecorationScene::DD)
      .operation("Iconss", &DecorationScene::Iconss)
      .operation("Btn", &DecorationScene::Btn)
      .operation("BtnA", &DecorationScene::BtnA)
      .operation("Cylynder", &DecorationScene::Cylynder)
      .operation("CylynderA", &DecorationScene::CylynderA)
      .operation("TopBanner", &DecorationScene::TopBanner)
      .operation("Bdaytexts", &DecorationScene::Bdaytexts)
      .operation("next", &DecorationScene::next);
  r.add<AirPump>("AirPump")
      .field("handle", &AirPump::handle)
      .field("depth", &AirPump::depth)
      .field("strokes", &AirPump::strokes)
      .field("strokeSeconds", &AirPump::strokeSeconds);
  decoration::addDragRoles(r);
}
