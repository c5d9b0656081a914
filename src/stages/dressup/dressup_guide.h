#pragma once
// The dress-up stage's nudge: the hint taps the icon of the first category
// not yet worn (glasses, then bow, then cap), or the first item of its panel
// once that panel is open, and "Next" once all three are on.

#include <vector>

#include "platform/component.h"
#include "stages/dressup/dressing_script.h"
#include "stages/dressup/topping_script.h"

class DressupGuide : public platform::Component {
 public:
  std::vector<platform::ObjectRef> icons;  // the category icons, in panel order

  void start() override;
  void update() override;

 private:
  platform::SceneObject* nextTarget() const;

  platform::ComponentRef<DressingScript> panels_;
  platform::ComponentRef<ToppingScript> dresser_;
  platform::ObjectRef current_;
};
